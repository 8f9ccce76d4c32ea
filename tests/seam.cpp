// Link-time wrappers (-Wl,--wrap) around SDL, SDL_image and SDL_mixer for the tests.
#include "seam.h"
#include "SDL_image.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <map>
#include <memory>

extern "C" {
// With --wrap the linker turns a call of X into __wrap_X and binds __real_X to the library's own
// X, so these declarations have to match the library's signatures exactly. The pointer and key
// queries have no entry here because their wrappers answer from State alone.
int __real_SDL_WaitEvent(SDL_Event*);
void __real_SDL_Delay(Uint32);
void __real_SDL_UpdateRects(SDL_Surface*, int, SDL_Rect*);
const SDL_VideoInfo* __real_SDL_GetVideoInfo(void);
SDL_Surface* __real_IMG_Load(const char*);
SDL_RWops* __real_SDL_RWFromFile(const char*, const char*);
Mix_Music* __real_Mix_LoadMUSType_RW(SDL_RWops*, Mix_MusicType, int);
int __real_Mix_PlayMusic(Mix_Music*, int);
int __real_Mix_HaltMusic(void);
void __real_Mix_FreeMusic(Mix_Music*);
int __real_Mix_PlayChannelTimed(int, Mix_Chunk*, int, int);
int __real_Mix_HaltChannel(int);
int __real_SDL_SetAlpha(SDL_Surface*, Uint32, Uint8);
Mix_Chunk* __real_Mix_LoadWAV_RW(SDL_RWops*, int);
int __real_rename(const char*, const char*);
int __real_open(const char*, int, ...);
}

namespace {

// Shared by the seam functions, through which tests script input and read results, and the
// wrappers, which consume the script and write the log.
struct State {
    std::deque<SDL_Event> events;
    std::vector<std::string> log;
    // Exact path to the number of loads that are still to fail.
    std::map<std::string, int> failures;
    Uint8 keys[SDLK_LAST] = {};
    // dx and dy add up the motion since the last relative query; x and y are the absolute
    // position.
    int x = 0, y = 0, dx = 0, dy = 0;
    Uint8 buttons = 0;
    bool realDelays = false;
    std::map<const void*, std::string> names; /* stream or chunk -> the file it came from */
    std::string lastOpened;                   /* the file SDL_RWFromFile or open opened last */
    std::map<SDL_RWops*, int (*)(SDL_RWops*)> tuneStreams; /* handed to the mixer, not closed: their close */
    // Zero leaves SDL's own depth in place; a zero displayWidth does the same for the size.
    int displayDepth = 0;
    int displayWidth = 0, displayHeight = 0;
    SDL_VideoInfo display{};                  /* SDL's answer, with the format of displayFormat */
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> displayFormat{nullptr, SDL_FreeSurface};
};

// Built on first use, so a call made during static initialisation already finds it ready.
State& state()
{
    static State s;
    return s;
}

void note(const std::string& line)
{
    state().log.push_back(line);
}

// Each hit uses up one scripted failure: after failLoads(path, 2) two loads fail and the third
// goes through. A null path is looked up as the empty string.
bool shouldFail(const char* path)
{
    auto it = state().failures.find(path ? path : "");
    if (it == state().failures.end() || it->second <= 0)
        return false;
    --it->second;
    return true;
}

// The game reads the pointer and keys while it handles an event, so they change as the event is taken.
void take(const SDL_Event& e)
{
    State& s = state();
    switch (e.type) {
    case SDL_MOUSEMOTION:
        // The difference has to be taken before x and y are overwritten. From x 10, motions to 15
        // and then 12 leave dx at 5 - 3 = 2.
        s.dx += e.motion.x - s.x;
        s.dy += e.motion.y - s.y;
        s.x = e.motion.x;
        s.y = e.motion.y;
        s.buttons = e.motion.state;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A click places the pointer without adding to dx and dy, so the next motion is measured
        // from the click.
        s.x = e.button.x;
        s.y = e.button.y;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            s.buttons |= SDL_BUTTON(e.button.button);
        else
            s.buttons &= ~SDL_BUTTON(e.button.button);
        break;
    case SDL_KEYDOWN:
        // Only the key pressed last counts as down, since each key press clears the others first.
        std::memset(s.keys, 0, sizeof s.keys);
        if (e.key.keysym.sym < SDLK_LAST)
            s.keys[e.key.keysym.sym] = 1;
        break;
    default:
        break;
    }
}

// Stands in for the close function of a stream handed to the mixer, so that openTuneStreams can
// tell which are still open. A stream no longer in the map is logged and gets -1.
int closeTuneStream(SDL_RWops* stream)
{
    auto& streams = state().tuneStreams;
    const auto it = streams.find(stream);
    if (it == streams.end()) {
        note("tune stream closed again");
        return -1;
    }
    // The original close is copied out before erase invalidates the iterator, and the entry goes
    // before the call because closing may free the stream.
    int (*close)(SDL_RWops*) = it->second;
    streams.erase(it);
    return close(stream);
}

} // namespace

namespace seam {

// Clears scripted input, failures and the log. File names, open tune streams and the display
// override survive, so a chunk loaded before a reset is still logged under its file.
void reset()
{
    State& s = state();
    s.events.clear();
    s.log.clear();
    s.failures.clear();
    std::memset(s.keys, 0, sizeof s.keys);
    s.x = s.y = s.dx = s.dy = 0;
    s.buttons = 0;
    s.realDelays = false;
}

void push(const SDL_Event& event)
{
    state().events.push_back(event);
}

void motion(int x, int y, bool leftHeld)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    // take copies this mask whole, so a motion with leftHeld false also releases any other button.
    e.motion.state = leftHeld ? SDL_BUTTON(SDL_BUTTON_LEFT) : 0;
    e.motion.x = Uint16(x);
    e.motion.y = Uint16(y);
    push(e);
}

static void button(Uint8 type, int x, int y, int which)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.button = Uint8(which);
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    push(e);
}

void press(int x, int y, int which)
{
    button(SDL_MOUSEBUTTONDOWN, x, y, which);
}

void release(int x, int y, int which)
{
    button(SDL_MOUSEBUTTONUP, x, y, which);
}

// Only builds the event; key is the variant that queues it.
SDL_Event keyDown(SDLKey sym, SDLMod mod)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

void key(SDLKey sym, SDLMod mod)
{
    push(keyDown(sym, mod));
}

void quit()
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    push(e);
}

int pending()
{
    return int(state().events.size());
}

// Moves the pointer at once, without an event and without touching dx and dy.
void setPointer(int x, int y)
{
    state().x = x;
    state().y = y;
}

// Refers to the live log: later calls lengthen it and clearLog empties it, so copy it to compare
// across steps.
const std::vector<std::string>& log()
{
    return state().log;
}

void clearLog()
{
    state().log.clear();
}

std::vector<std::string> logWith(const std::string& prefix)
{
    std::vector<std::string> lines;
    for (const std::string& line : state().log)
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    return lines;
}

// One pass over the log keeps updates and pauses in the order they happened, which two logWith
// calls would lose.
std::vector<std::string> updatesAndDelays()
{
    std::vector<std::string> lines;
    for (const std::string& line : state().log)
        if (line.rfind("SDL_UpdateRects", 0) == 0 || line.rfind("SDL_Delay", 0) == 0)
            lines.push_back(line);
    return lines;
}

std::vector<unsigned> delays()
{
    std::vector<unsigned> ms;
    // The prefix with its space is 10 characters long, so "SDL_Delay 200" leaves "200" to convert.
    for (const std::string& line : logWith("SDL_Delay "))
        ms.push_back(unsigned(std::stoul(line.substr(10))));
    return ms;
}

unsigned totalDelay()
{
    unsigned sum = 0;
    for (unsigned ms : delays())
        sum += ms;
    return sum;
}

// Replaces the remaining count for this path instead of adding to it. Images, SDL_RWFromFile and
// open all draw on the same count.
void failLoads(const std::string& path, int times)
{
    state().failures[path] = times;
}

int openTuneStreams()
{
    return int(state().tuneStreams.size());
}

void realDelays(bool on)
{
    state().realDelays = on;
}

void displayDepth(int bits)
{
    state().displayDepth = bits;
}

// A width of 0 switches the override off, whatever the height.
void displaySize(int width, int height)
{
    state().displayWidth = width;
    state().displayHeight = height;
}

} // namespace seam

extern "C" {

int __wrap_SDL_WaitEvent(SDL_Event* event)
{
    State& s = state();
    // An empty queue returns 0, SDL's error result, instead of blocking the test for ever.
    if (s.events.empty())
        return 0;
    SDL_Event e = s.events.front();
    s.events.pop_front();
    take(e);
    if (event)
        *event = e;
    return 1;
}

void __wrap_SDL_Delay(Uint32 ms)
{
    note("SDL_Delay " + std::to_string(ms));
    if (state().realDelays)
        __real_SDL_Delay(ms);
}

Uint8 __wrap_SDL_GetMouseState(int* x, int* y)
{
    if (x)
        *x = state().x;
    if (y)
        *y = state().y;
    return state().buttons;
}

Uint8 __wrap_SDL_GetRelativeMouseState(int* x, int* y)
{
    State& s = state();
    if (x)
        *x = s.dx;
    if (y)
        *y = s.dy;
    // Reading uses the motion up, so a second query without new motion gives 0, 0.
    s.dx = s.dy = 0;
    return s.buttons;
}

Uint8* __wrap_SDL_GetKeyState(int* numkeys)
{
    if (numkeys)
        *numkeys = SDLK_LAST;
    // Hands out the live array, as SDL does: a pointer fetched once sees later key events.
    return state().keys;
}

void __wrap_SDL_UpdateRects(SDL_Surface* screen, int n, SDL_Rect* rects)
{
    // One line per rectangle, so a single call with two rectangles logs two lines.
    for (int i = 0; i < n; ++i)
        note("SDL_UpdateRects " + std::to_string(rects[i].x) + " " + std::to_string(rects[i].y) + " " +
             std::to_string(rects[i].w) + " " + std::to_string(rects[i].h));
    __real_SDL_UpdateRects(screen, n, rects);
}

// SDL's answer with the display's format replaced by that of a surface of the depth asked for, in SDL's own
// colours for that depth (the masks a window of that depth gets), and its size by the size asked for.
const SDL_VideoInfo* __wrap_SDL_GetVideoInfo(void)
{
    State& s = state();
    const SDL_VideoInfo* real = __real_SDL_GetVideoInfo();
    if (!real || (s.displayDepth == 0 && s.displayWidth == 0))
        return real;
    // Changes go into a copy, which leaves SDL's own structure as it was. The next overridden call
    // overwrites that copy.
    s.display = *real;
    if (s.displayWidth != 0) {
        s.display.current_w = s.displayWidth;
        s.display.current_h = s.displayHeight;
    }
    if (s.displayDepth == 0)
        return &s.display;
    // The surface is kept while the depth stays the same, because vfmt below points into it; a new
    // depth frees the old format.
    if (!s.displayFormat || s.displayFormat->format->BitsPerPixel != s.displayDepth)
        s.displayFormat.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, s.displayDepth, 0, 0, 0, 0));
    if (!s.displayFormat)
        return real;
    s.display.vfmt = s.displayFormat->format;
    return &s.display;
}

SDL_Surface* __wrap_IMG_Load(const char* path)
{
    // Logged before the failure check, so a load that is made to fail still shows up.
    note(std::string("IMG_Load ") + (path ? path : ""));
    if (shouldFail(path))
        return nullptr;
    return __real_IMG_Load(path);
}

SDL_RWops* __wrap_SDL_RWFromFile(const char* path, const char* mode)
{
    note(std::string("SDL_RWFromFile ") + (path ? path : ""));
    if (shouldFail(path))
        return nullptr;
    SDL_RWops* stream = __real_SDL_RWFromFile(path, mode);
    // Remembered by stream address until Mix_LoadWAV_RW passes the name on to the chunk.
    if (stream)
        state().names[stream] = path;
    state().lastOpened = path ? path : "";
    return stream;
}

// Tunes are mapped from their files with open; nothing is logged, but the file is named at its load.
int __wrap_open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list more;
        va_start(more, flags);
        mode = mode_t(va_arg(more, int));
        va_end(more);
    }
    if (shouldFail(path)) {
        // The caller sees what a missing file would give: -1 with errno set to ENOENT.
        errno = ENOENT;
        return -1;
    }
    state().lastOpened = path ? path : "";
    return __real_open(path, flags, mode);
}

// A tune is opened just before it is decoded: logged as "Mix_LoadMUS <file>". Its stream is counted open
// until its own close runs.
Mix_Music* __wrap_Mix_LoadMUSType_RW(SDL_RWops* stream, Mix_MusicType type, int freeSource)
{
    note("Mix_LoadMUS " + state().lastOpened);
    if (stream) {
        // The swap comes before the real load, since the mixer may close the stream during that
        // very call.
        state().tuneStreams[stream] = stream->close;
        stream->close = closeTuneStream;
    }
    return __real_Mix_LoadMUSType_RW(stream, type, freeSource);
}

int __wrap_Mix_PlayMusic(Mix_Music* music, int loops)
{
    note("Mix_PlayMusic " + std::to_string(loops));
    return __real_Mix_PlayMusic(music, loops);
}

int __wrap_Mix_HaltMusic(void)
{
    note("Mix_HaltMusic");
    return __real_Mix_HaltMusic();
}

void __wrap_Mix_FreeMusic(Mix_Music* music)
{
    note("Mix_FreeMusic");
    __real_Mix_FreeMusic(music);
}

Mix_Chunk* __wrap_Mix_LoadWAV_RW(SDL_RWops* stream, int freeSource)
{
    std::string name = state().names.count(stream) ? state().names[stream] : "?";
    // The stream's entry is dropped before loading, which may free the stream and let its address
    // be used again.
    state().names.erase(stream);
    Mix_Chunk* chunk = __real_Mix_LoadWAV_RW(stream, freeSource);
    if (chunk)
        state().names[chunk] = name;
    return chunk;
}

// Logged as "Mix_PlayChannelTimed <file> <channel> <loops> <ticks>".
int __wrap_Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks)
{
    // Looked up with count first, because operator[] alone would add an empty name for an unknown
    // chunk. Such a chunk is logged as "null", just like a null pointer.
    std::string name = chunk && state().names.count(chunk) ? state().names[chunk] : "null";
    note("Mix_PlayChannelTimed " + name + " " + std::to_string(channel) + " " + std::to_string(loops) + " " +
         std::to_string(ticks));
    return __real_Mix_PlayChannelTimed(channel, chunk, loops, ticks);
}

int __wrap_Mix_HaltChannel(int channel)
{
    note("Mix_HaltChannel " + std::to_string(channel));
    return __real_Mix_HaltChannel(channel);
}

int __wrap_SDL_SetAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha)
{
    // The flags appear as a decimal number: SDL_SRCALPHA with alpha 128 reads "SDL_SetAlpha 65536
    // 128".
    note("SDL_SetAlpha " + std::to_string(flags) + " " + std::to_string(alpha));
    return __real_SDL_SetAlpha(surface, flags, alpha);
}

// The settings are saved by renaming a complete file over the old one: one line per save.
int __wrap_rename(const char* from, const char* to)
{
    // Names only the target, and is written before the call, so a rename that fails is logged too.
    note(std::string("rename ") + to);
    return __real_rename(from, to);
}

} // extern "C"
