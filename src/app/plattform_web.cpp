// The game's surroundings in the browser: the canvas and the game's own pictures, the pointer, the keys,
// waiting for events without a timer, the stored settings and the tunes' renderings.
#include "app/plattform.h"
#include "core/draw.h"
#include "core/layout.h"
#include "core/memoryblit.h"

#include <cstdint>
#include <unordered_map>

// Made by emscripten's SDL, whose headers (SDL 1.3's) no longer declare it.
extern "C" Uint8* SDL_GetKeyState(int* numkeys);

// From web/wuxal-library.js.
extern "C" {
// Sleeps, without running anything, until the page has input for the game.
void wuxal_wait_for_input();
// Tells the page that the game's first picture is on the canvas.
void wuxal_first_picture();
// Stores the folder that holds the settings record.
void wuxal_store_settings();
// Sleeps for a designed pause; at once while the page is hidden.
void wuxal_pause(Uint32 ms);
// Takes the oldest of the pointer's events and the typed name's keys that the page has heard for the game into
// into[0..5] (a PageInput) and returns 1; returns 0 when there is none.
int wuxal_next_input(int* into);
// What a press can hit on the screen that shows: count areas, and how far a touch beside one reaches it; and
// where a name of `cells` cells is typed (null: none is).
void wuxal_press_targets(const layout::Area* areas, int count, int reach, const layout::Area* name, int cells);
}

namespace {

// emscripten's SDL keeps every picture in a canvas of its own and draws a blit with the canvas's drawImage, on
// the screen straight into the page's canvas. After a blit onto any other picture it copies that whole picture
// back into memory (getImageData), which made a change to the high-score table, some 200 letters drawn onto
// its picture of the whole screen, take a third of a second. So what the game draws onto its own pictures it
// draws in memory: the picture's pixels come into memory with a lock (SDL_LockSurface, emscripten's copy of
// the canvas, made by the first of nested locks alone) and go back into its canvas when the game next shows
// it on the screen, with the unlock of every lock taken here (SDL_UnlockSurface, by the last). The screen, and
// anything drawn from it, take emscripten's way.
struct Held {
    int locks = 0;       // the locks taken here
    bool drawn = false;  // drawn onto in memory since: its canvas is behind
};
std::unordered_map<SDL_Surface*, Held> heldInMemory;

// Locks a picture once more for drawing in memory. Locked every time, so that a surface that SDL made anew
// where a freed one was gets its pixels copied; counted, so that showing it gives them all back.
void inMemory(SDL_Surface* picture, bool drawing)
{
    if (SDL_LockSurface(picture) != 0)
        return;
    Held& held = heldInMemory[picture];
    ++held.locks;
    held.drawn = held.drawn || drawing;
}

// Gives a picture back to emscripten's SDL: what was drawn in memory goes into its canvas with the last unlock.
// A picture only read in memory keeps its locks, as its canvas is as it was, unless SDL is to draw onto it
// (`always`), when its pixels must come from the canvas again. Unlocks beyond its own locks (a surface made
// anew where one was freed) are nothing to emscripten's SDL.
void inCanvas(SDL_Surface* picture, bool always)
{
    auto held = heldInMemory.find(picture);
    if (held == heldInMemory.end() || !(held->second.drawn || always))
        return;
    for (int i = 0; i < held->second.locks; ++i)
        SDL_UnlockSurface(picture);
    heldInMemory.erase(held);
}

// emscripten's SDL_SetAlpha keeps a surface's alpha for its canvas alone, and its surfaces have no field for
// it; the blits in memory find it beside the surface: SDL 1.2's SDL_SRCALPHA in its flags, which emscripten's
// SDL sets when it makes the surface and never reads back, and the value in the surface's userdata, the
// field SDL leaves to the program, read only while that flag is set.
int drawAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha)
{
    SDL_SetAlpha(surface, flags, alpha);
    if (flags & SDL_SRCALPHA) {
        surface->flags |= SDL_SRCALPHA;
        surface->userdata = reinterpret_cast<void*>(std::uintptr_t(alpha));
    } else {
        surface->flags &= ~Uint32(SDL_SRCALPHA);
    }
    return 0;
}

Uint8 alphaOf(const SDL_Surface* picture)
{
    if (!(picture->flags & SDL_SRCALPHA))
        return SDL_ALPHA_OPAQUE;
    return Uint8(reinterpret_cast<std::uintptr_t>(picture->userdata));
}

int drawBlit(SDL_Surface* picture, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to)
{
    if (!picture || !target)
        return SDL_UpperBlit(picture, from, target, to);
    SDL_Surface* screen = SDL_GetVideoSurface();
    if (picture == screen || target == screen) {
        inCanvas(picture, false);
        inCanvas(target, true);
        return SDL_UpperBlit(picture, from, target, to);
    }
    inMemory(picture, false);
    inMemory(target, true);
    return blitInMemory(picture, from, target, to, alphaOf(picture));
}

int drawFill(SDL_Surface* target, SDL_Rect* r, Uint32 colour)
{
    if (!target || target == SDL_GetVideoSurface())
        return SDL_FillRect(target, r, colour);
    inMemory(target, true);
    return fillInMemory(target, r, colour);
}

// The page hears when the game's first picture is on the canvas.
void tellPage(SDL_Surface*, int, SDL_Rect*)
{
    static bool told = false;
    if (!told)
        wuxal_first_picture();
    told = true;
}

} // namespace

// The browser has no environment for SDL to read.
void prepareEnvironment()
{
}

// The canvas holds 8-bit colours and alpha whatever it is asked for; 16 bits would make no difference.
int windowDepth()
{
    return 32;
}

// Without SDL_HWPALETTE: emscripten's SDL would make that an 8-bit screen of indices.
SDL_Surface* openWindow()
{
    SDL_Surface* window = SDL_SetVideoMode(layout::screenWidth, layout::screenHeight, windowDepth(), SDL_SWSURFACE);
    if (!window)
        return nullptr;
    setDrawing(Drawing{drawBlit, drawFill, drawAlpha});
    setPresenter(tellPage);
    setPauser(wuxal_pause);
    return window;
}

namespace {

// What the page hears of the pointer and of a name typed with a phone's keyboard, as wuxal_next_input hands it
// over. The page maps the pointer into the game's pixels as each event happens: emscripten's SDL would map it
// only when the game reads it, with the canvas's box of that later moment, so a press made during a roll would
// land elsewhere once the phone had turned. For a finger the page also moves a press that just misses a target
// onto the one it meant (web/wuxal-library.js). SDL's own mouse and finger events go unread.
enum PageInputKind { pageMotion = 1, pagePress = 2, pageRelease = 3, pageKey = 4 };
struct PageInput {
    int kind;
    int x, y;       // the pointer's place in the game's pixels
    int buttons;    // SDL's mask of the buttons held after the event
    int detail;     // the button pressed or released (SDL_BUTTON_LEFT...), or the key (SDLK_...)
    int shift;      // the key is typed with shift
};

// The pointer as of the last of its events that the game has taken: what SDL_GetMouseState would say.
struct Pointer {
    int x = 0, y = 0;
    Uint8 buttons = 0;
    int readX = 0, readY = 0; // where pointerMotion last measured from
};
Pointer pointer;

bool fromSdlPointer(Uint32 type)
{
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP || type == SDL_FINGERMOTION;
}

// The page's input as the SDL event the game takes; the pointer moves with it.
void asEvent(const PageInput& in, SDL_Event* event)
{
    *event = SDL_Event{};
    if (in.kind == pageKey) {
        event->type = SDL_KEYDOWN;
        event->key.state = SDL_PRESSED;
        event->key.keysym.sym = SDLKey(in.detail);
        event->key.keysym.mod = in.shift ? KMOD_LSHIFT : KMOD_NONE;
        const bool letter = in.detail >= SDLK_a && in.detail <= SDLK_z;
        event->key.keysym.unicode = Uint32(letter && in.shift ? in.detail - SDLK_a + 'A' : in.detail);
        return;
    }
    const int dx = in.x - pointer.x;
    const int dy = in.y - pointer.y;
    pointer.x = in.x;
    pointer.y = in.y;
    pointer.buttons = Uint8(in.buttons);
    if (in.kind == pageMotion) {
        event->type = SDL_MOUSEMOTION;
        event->motion.state = Uint32(in.buttons);
        event->motion.x = in.x;
        event->motion.y = in.y;
        event->motion.xrel = dx;
        event->motion.yrel = dy;
        return;
    }
    event->type = in.kind == pagePress ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event->button.button = Uint8(in.detail);
    event->button.state = in.kind == pagePress ? SDL_PRESSED : SDL_RELEASED;
    event->button.x = in.x;
    event->button.y = in.y;
}

} // namespace

// Where the pointer was at its event that the game took last, in the game's pixels.
Uint8 pointerPosition(int* x, int* y)
{
    if (x)
        *x = pointer.x;
    if (y)
        *y = pointer.y;
    return pointer.buttons;
}

// The motion since the last call, as SDL_GetRelativeMouseState measures it.
Uint8 pointerMotion(int* dx, int* dy)
{
    if (dx)
        *dx = pointer.x - pointer.readX;
    if (dy)
        *dy = pointer.y - pointer.readY;
    pointer.readX = pointer.x;
    pointer.readY = pointer.y;
    return pointer.buttons;
}

void pressTargets(const layout::Area* targets, int count, const layout::Area* typedName)
{
    wuxal_press_targets(targets, count, layout::targets::touchReach, typedName, layout::tableNameCells);
}

// SDL 1.2 holds 127 waiting events and the filter keeps room in them for presses; emscripten's SDL keeps up
// to ten thousand, so nothing is crowded out and no filter is needed.
void guardEventQueue()
{
}

bool keyHeld(SDLKey key)
{
    return SDL_GetKeyState(nullptr)[key] == 1;
}

// Every surface of emscripten's SDL has an alpha channel, so the desktop's blend of a whole solid picture
// never applies here; the blits in memory blend every picture.
Uint8 surfaceAlpha(const SDL_Surface*)
{
    return SDL_ALPHA_OPAQUE;
}

// emscripten's SDL has no SDL_WaitEvent. The keys and the rest come from SDL's queue, the pointer and the typed
// name from the page's. The page wakes the sleep for every input event it hears; some of them neither queue,
// and then the game sleeps again.
int waitEvent(SDL_Event* event)
{
    for (;;) {
        while (SDL_PollEvent(event)) {
            if (!fromSdlPointer(event->type))
                return 1;
        }
        int heard[6] = {};
        if (wuxal_next_input(heard)) {
            asEvent(PageInput{heard[0], heard[1], heard[2], heard[3], heard[4], heard[5]}, event);
            return 1;
        }
        wuxal_wait_for_input();
    }
}

// The browser's mixer plays no modules; the site holds each tune's rendering under the module's name.
Mix_Music* readTune(const char* path)
{
    return Mix_LoadMUS(path);
}

void settingsWritten()
{
    wuxal_store_settings();
}
