// The game's surroundings rather than the game: SDL's environment, the window, the pointer, waiting for events.
#include "app/plattform.h"
#include "app/scaling.h"
#include "core/draw.h"
#include "core/layout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef WUXAL_X11
#include "SDL_syswm.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <sys/shm.h>
#include <unistd.h>
#endif

namespace {

// SDL opens X's input method as it starts, and with it Xlib reads the whole compose table of the locale: some
// six thousand lines for a UTF-8 locale, a third of the game's start-up. The game takes only plain keys, never
// composed text, so Xlib gets an empty table. Without X nothing reads it.
void skipComposeTable()
{
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

// sdl12-compat, the SDL 1.2 on top of SDL2, reports itself as 1.2.50 and later; this works before SDL_Init.
bool onSdl12Compat()
{
    const SDL_version* linked = SDL_Linked_Version();
    return linked && linked->patch >= 50;
}

// Whether SDL2 will open its window on X: where no driver is named it tries X before Wayland, so a display
// is enough. Decided from the environment, since the driver itself is known only after SDL_Init.
bool windowWillBeOnX()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    return (!driver || !*driver || std::strcmp(driver, "x11") == 0) && display && *display;
}

// sdl12-compat shows the window through SDL2, which on X draws it with OpenGL by default: without a graphics
// card (Mesa's software GL) every full-window update, fifteen in each fade, then costs milliseconds. SDL2's
// own software renderer on X's shared memory shows the same pixels for a tenth of that. Only on X, where
// SDL2 has that way; elsewhere (Wayland, a browser) its default stays.
void preferSoftwarePresent()
{
    if (!onSdl12Compat() || !windowWillBeOnX())
        return;
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

} // namespace

void prepareEnvironment()
{
    skipComposeTable();
    preferSoftwarePresent();
}

// A 16-bit window on a 24-bit desktop is a shadow surface that SDL converts on every update, pixel by pixel,
// which made each fade run long. Classic SDL would take the display's depth for 16 with SDL_ANYFORMAT by
// itself; sdl12-compat keeps any depth it is given.
int windowDepth()
{
    const SDL_VideoInfo* display = SDL_GetVideoInfo();
    return display && display->vfmt && display->vfmt->BitsPerPixel > 16 ? display->vfmt->BitsPerPixel : 16;
}

namespace {

// The window and the game's picture in it. The game draws on a surface of its own, always the same object:
// both SDL 1.2s give a new window of SDL_SetVideoMode in the very surface object of the old one, so a game
// that drew on the window itself would draw on the fullscreen window after F11. At scale 1 in a window the
// picture is copied once into the window, rectangle by rectangle, before SDL shows it.
struct Shown {
    SDL_Surface* window = nullptr;  /* SDL's */
    SDL_Surface* picture = nullptr; /* the game's, owned here */
    SDL_Surface* canvas = nullptr;  /* the window's pixels as the picture is enlarged into them: SDL's window,
                                       or an image that X shows past SDL */
    int width = 0, height = 0;      /* the desktop's, as SDL saw it before the first window */
    int windowedScale = 1;
    bool fullscreen = false;
    int scale = 1;                  /* of what is shown now, */
    int offsetX = 0, offsetY = 0;   /* and where the picture's corner lies in the window */
};

Shown shown;

// For a new window: an image of the window's size that X shows past SDL, or nullptr where the window is shown
// by SDL. The image stays the platform's until the next call.
SDL_Surface* imagePastSdl();
// Has X show rectangle r of that image in the window; false where there is none.
bool showPastSdl(const SDL_Rect& r);
// Frees that image while SDL's video still runs: it lives on SDL's connection to X, which SDL_Quit closes.
void freeImagePastSdl();

// Has the display show rectangle r of the canvas.
void showCanvas(SDL_Rect r)
{
    if (!showPastSdl(r))
        SDL_UpdateRects(shown.window, 1, &r);
}

bool sameColours(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask;
}

// Opens the window, fullscreen or not, at the depth asked for; false when SDL could not.
bool openAs(bool fullscreen, int depth)
{
    Uint32 flags = SDL_HWSURFACE | SDL_HWPALETTE | SDL_ANYFORMAT;
    int scale = shown.windowedScale;
    int width = layout::screenWidth * scale;
    int height = layout::screenHeight * scale;
    if (fullscreen) {
        // At the desktop's own size, so that the display keeps its mode.
        flags |= SDL_FULLSCREEN;
        scale = scaling::fullscreenScale(shown.width, shown.height);
        width = std::max(shown.width, layout::screenWidth);
        height = std::max(shown.height, layout::screenHeight);
    }
    SDL_Surface* window = SDL_SetVideoMode(width, height, depth, flags);
    if (!window)
        return false;
    shown.window = window;
    shown.fullscreen = fullscreen;
    shown.scale = scale;
    shown.offsetX = (window->w - layout::screenWidth * scale) / 2;
    shown.offsetY = (window->h - layout::screenHeight * scale) / 2;
    SDL_Surface* image = imagePastSdl();
    shown.canvas = image ? image : window;
    return true;
}

SDL_Rect wholeWindow()
{
    return SDL_Rect{0, 0, Uint16(shown.window->w), Uint16(shown.window->h)};
}

// Copies the rectangles of the picture into the window, enlarged, and has them shown.
void present(SDL_Surface* screen, int count, SDL_Rect* rects)
{
    if (screen != shown.picture) {
        SDL_UpdateRects(screen, count, rects);
        return;
    }
    if (!shown.window)
        return;
    for (int i = 0; i < count; ++i) {
        if (SDL_MUSTLOCK(shown.canvas) && SDL_LockSurface(shown.canvas) < 0)
            return;
        SDL_Rect changed = scaling::enlarge(shown.picture, rects[i], shown.canvas, shown.scale, shown.offsetX,
                                            shown.offsetY);
        if (SDL_MUSTLOCK(shown.canvas))
            SDL_UnlockSurface(shown.canvas);
        if (changed.w > 0 && changed.h > 0)
            showCanvas(changed);
    }
}

// The whole picture into a window that has lost it: a new one, or one that was covered.
void showWholePicture()
{
    if (!shown.window)
        return;
    SDL_FillRect(shown.canvas, nullptr, SDL_MapRGB(shown.canvas->format, 0, 0, 0));
    SDL_Rect all = layout::wholeScreen;
    present(shown.picture, 1, &all);
    showCanvas(wholeWindow());
}

// F11: fullscreen, or the window back. The picture keeps its surface and its format; where the new window
// cannot have that format, the old one comes back.
void toggleFullscreen()
{
    const bool before = shown.fullscreen;
    const int depth = shown.picture->format->BitsPerPixel;
    if (!openAs(!before, depth) || !sameColours(shown.window->format, shown.picture->format)) {
        if (!openAs(before, depth))
            shown.window = nullptr;
    }
    showWholePicture();
}

bool isFullscreenKey(const SDL_Event& event)
{
    return (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F11;
}

// A point and a distance of the window in the picture.
int pictureX(int windowX)
{
    return scaling::toPicture(windowX, shown.offsetX, shown.scale);
}

int pictureY(int windowY)
{
    return scaling::toPicture(windowY, shown.offsetY, shown.scale);
}

int pictureDistance(int windowDistance)
{
    return windowDistance / shown.scale;
}

// The pointer's events in the picture's coordinates. A point outside the picture stays outside it: left of
// or above it, it wraps round to a large number.
void toPictureCoordinates(SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        event.motion.x = Uint16(pictureX(event.motion.x));
        event.motion.y = Uint16(pictureY(event.motion.y));
        event.motion.xrel = Sint16(pictureDistance(event.motion.xrel));
        event.motion.yrel = Sint16(pictureDistance(event.motion.yrel));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.button.x = Uint16(pictureX(event.button.x));
        event.button.y = Uint16(pictureY(event.button.y));
        break;
    default:
        break;
    }
}

// Waits like SDL_WaitEvent; sleeps on the X connection where there is one.
int waitForSdl(SDL_Event* event);

// The program ends with exit(), and what the platform holds goes with it: the game's picture and the image X
// shows. On SDL2 the picture's pixels are aligned inside their block, so a picture kept to the end would look
// like a lost block to a leak checker. Registered at the first window, after the game's atexit(SDL_Quit), so
// in the game it runs before SDL_Quit; where SDL was started again after that (the tests start many games),
// a later SDL_Quit may have run first, and the picture, a surface in memory, is freed all the same.
void freeAtExit()
{
    freeImagePastSdl();
    SDL_FreeSurface(shown.picture);
    shown = Shown{};
}

} // namespace

SDL_Surface* openWindow()
{
    // The desktop's size: once a window is open, classic SDL says the window's.
    const SDL_VideoInfo* display = SDL_GetVideoInfo();
    shown = Shown{nullptr, shown.picture};
    shown.width = display ? display->current_w : 0;
    shown.height = display ? display->current_h : 0;
    shown.windowedScale = scaling::windowScale(std::getenv("WUXAL_SCALE"), shown.width, shown.height);
    if (!openAs(false, windowDepth()))
        return nullptr;
    // The picture of a game before (the tests start many) is freed only now: nothing draws on it any more.
    SDL_FreeSurface(shown.picture);
    const SDL_PixelFormat* format = shown.window->format;
    shown.picture = SDL_CreateRGBSurface(SDL_SWSURFACE, layout::screenWidth, layout::screenHeight,
                                         format->BitsPerPixel, format->Rmask, format->Gmask, format->Bmask,
                                         format->Amask);
    if (!shown.picture)
        return nullptr;
    static const bool freedAtExit = std::atexit(freeAtExit) == 0;
    (void)freedAtExit;
    setPresenter(present);
    return shown.picture;
}

Uint8 pointerPosition(int* x, int* y)
{
    int windowX = 0;
    int windowY = 0;
    const Uint8 buttons = SDL_GetMouseState(&windowX, &windowY);
    if (x)
        *x = pictureX(windowX);
    if (y)
        *y = pictureY(windowY);
    return buttons;
}

Uint8 pointerMotion(int* dx, int* dy)
{
    int windowDx = 0;
    int windowDy = 0;
    const Uint8 buttons = SDL_GetRelativeMouseState(&windowDx, &windowDy);
    if (dx)
        *dx = pictureDistance(windowDx);
    if (dy)
        *dy = pictureDistance(windowDy);
    return buttons;
}

int waitEvent(SDL_Event* event)
{
    for (;;) {
        const int got = waitForSdl(event);
        if (!got || !event)
            return got;
        // F11 belongs to the window, not to the game: a name being typed must not get it.
        if (isFullscreenKey(*event)) {
            if (event->type == SDL_KEYDOWN && shown.picture)
                toggleFullscreen();
            continue;
        }
        // A window uncovered again: its pixels still hold the enlarged picture, only the display lost it.
        if (event->type == SDL_VIDEOEXPOSE && shown.window)
            showCanvas(wholeWindow());
        toPictureCoordinates(*event);
        return got;
    }
}

#ifdef WUXAL_X11

namespace {

// The longest sleeps on the connection, one after the other, while nothing arrives there. Where sdl12-compat
// shows the window itself (without the shared image below), it shows an update that follows the one before
// within a frame (1000 ms / the display's rate, 15 ms where it knows no rate) only from a look for events
// once that frame is over. So the first sleep after an event lasts a frame at 60 Hz (and down to 56 Hz), and
// the look after it shows the last frame drawn; the second does the same for displays down to 10 Hz. Then
// SDL keeps the screen saver away each time it looks for events after 5 s; waking as often keeps that.
const timespec sleeps[] = {{0, 17 * 1000 * 1000}, {0, 100 * 1000 * 1000}, {5, 0}};
const int lastSleep = sizeof sleeps / sizeof sleeps[0] - 1;

// Both SDL 1.2s read the window's events from this one connection: the classic one directly, sdl12-compat
// through SDL2. Neither starts an event thread.
bool xWindow(SDL_SysWMinfo& info)
{
    SDL_VERSION(&info.version);
    return SDL_GetWMInfo(&info) == 1 && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display;
}

XIOErrorHandler xlibsOwnHandler = nullptr;
bool connectionBroken = false;

// When the connection breaks, Xlib prints its message and ends the program with exit(1). That would also
// run SDL_Quit, which on SDL2 waits at full speed, forever, for an answer from the server that is gone.
int noteBrokenConnection(Display* display)
{
    connectionBroken = true;
    return xlibsOwnHandler ? xlibsOwnHandler(display) : 0;
}

// Registered after SDL_Quit, so it runs before it.
void skipSdlQuitWhenBroken()
{
    if (!connectionBroken)
        return;
    std::fflush(nullptr);
    _exit(1);
}

void endAtOnceWhenTheConnectionBreaks()
{
    static bool installed = false;
    if (installed)
        return;
    xlibsOwnHandler = XSetIOErrorHandler(noteBrokenConnection);
    std::atexit(skipSdlQuitWhenBroken);
    installed = true;
}

bool sdlHoldsEvent()
{
    SDL_Event next;
    // An error (-1) counts as an event too: SDL_WaitEvent then reports it.
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) != 0;
}

// False when the connection is broken: SDL finds that out itself at its next look for events, and Xlib ends
// the program.
bool sleepOnConnection(const SDL_SysWMinfo& info, const timespec& longest, const sigset_t& signalsLetThrough)
{
    pollfd connection = {ConnectionNumber(info.info.x11.display), POLLIN, 0};
    ppoll(&connection, 1, &longest, &signalsLetThrough);
    return (connection.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
}

// sdl12-compat shows every update by converting all of the window's pixels twice inside SDL2, into its
// texture and from there into the window: showing a rectangle cost as much as showing the whole window, and
// an enlarged window four times as much as the picture itself. On X the window's pixels therefore go into an
// image shared with the X server instead, and X copies just the changed rectangle into the window. SDL then
// never draws in the window after opening it, since nothing updates its own surface. Only where the image
// has the window's own pixels (32 bits, the same colours and byte order, and a depth of 24, so that no byte of
// the game's pixels is taken for the window's transparency) and X shares memory with the game;
// anywhere else SDL shows the window.
struct SharedImage {
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    XShmSegmentInfo segment = {};
    XImage* image = nullptr;
    SDL_Surface* canvas = nullptr; /* over the image's pixels */
};

SharedImage shared;

void freeSharedImage()
{
    SDL_FreeSurface(shared.canvas);
    if (shared.segment.shmaddr) {
        XShmDetach(shared.display, &shared.segment);
        // The server lets go of the segment before the game does.
        XSync(shared.display, False);
        shmdt(shared.segment.shmaddr);
    }
    if (shared.image) {
        shared.image->data = nullptr; /* the segment's, gone above */
        XDestroyImage(shared.image);
    }
    if (shared.gc)
        XFreeGC(shared.display, shared.gc);
    shared = SharedImage{};
}

bool attachFailed = false;

int noteAttachFailure(Display*, XErrorEvent*)
{
    attachFailed = true;
    return 0;
}

// Shares the segment with the server; false where the server cannot (a display on another machine).
bool attach(Display* display, XShmSegmentInfo& segment)
{
    attachFailed = false;
    XErrorHandler before = XSetErrorHandler(noteAttachFailure);
    XShmAttach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(before);
    return !attachFailed;
}

bool sameAsHost(const XImage* image)
{
    return image->byte_order == (SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst);
}

} // namespace

namespace {

SDL_Surface* imagePastSdl()
{
    if (shared.display)
        freeSharedImage();
    SDL_SysWMinfo info;
    // Classic SDL has X copy just the rectangle already.
    if (!onSdl12Compat() || !xWindow(info))
        return nullptr;
    Display* display = info.info.x11.display;
    const SDL_PixelFormat* format = shown.window->format;
    XWindowAttributes window;
    if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, info.info.x11.window, &window) ||
        format->BytesPerPixel != 4 || window.depth != 24 || window.visual->red_mask != format->Rmask ||
        window.visual->green_mask != format->Gmask || window.visual->blue_mask != format->Bmask)
        return nullptr;
    shared.display = display;
    shared.window = info.info.x11.window;
    shared.image = XShmCreateImage(display, window.visual, unsigned(window.depth), ZPixmap, nullptr,
                                   &shared.segment, unsigned(shown.window->w), unsigned(shown.window->h));
    if (!shared.image || shared.image->bits_per_pixel != 32 || !sameAsHost(shared.image)) {
        freeSharedImage();
        return nullptr;
    }
    shared.segment.shmid = shmget(IPC_PRIVATE, size_t(shared.image->bytes_per_line) * size_t(shared.image->height),
                                  IPC_CREAT | 0600);
    if (shared.segment.shmid < 0) {
        freeSharedImage();
        return nullptr;
    }
    void* pixels = shmat(shared.segment.shmid, nullptr, 0);
    bool attached = false;
    if (pixels != reinterpret_cast<void*>(-1)) {
        shared.segment.shmaddr = shared.image->data = static_cast<char*>(pixels);
        shared.segment.readOnly = False;
        attached = attach(display, shared.segment);
    }
    // Marked for removal now that both sides hold it (or one failed): it goes when the last lets go.
    shmctl(shared.segment.shmid, IPC_RMID, nullptr);
    if (!attached) {
        // Not the server's to let go of: freeSharedImage would ask it to.
        if (shared.segment.shmaddr)
            shmdt(shared.segment.shmaddr);
        shared.segment.shmaddr = nullptr;
        freeSharedImage();
        return nullptr;
    }
    shared.gc = XCreateGC(display, shared.window, 0, nullptr);
    shared.canvas = SDL_CreateRGBSurfaceFrom(shared.image->data, shown.window->w, shown.window->h, 32,
                                             shared.image->bytes_per_line, format->Rmask, format->Gmask,
                                             format->Bmask, 0);
    if (!shared.canvas)
        freeSharedImage();
    return shared.canvas;
}

void freeImagePastSdl()
{
    if (shared.display && SDL_WasInit(SDL_INIT_VIDEO))
        freeSharedImage();
}

bool showPastSdl(const SDL_Rect& r)
{
    if (!shared.canvas)
        return false;
    XShmPutImage(shared.display, shared.window, shared.gc, shared.image, r.x, r.y, r.x, r.y, r.w, r.h, False);
    // Until the server has copied the rectangle, the next change to the image could show with it.
    XSync(shared.display, False);
    return true;
}

int waitForSdl(SDL_Event* event)
{
    SDL_SysWMinfo info;
    if (xWindow(info)) {
        endAtOnceWhenTheConnectionBreaks();
        // SDL turns SIGINT and SIGTERM into SDL_QUIT in its signal handler. Held back while the queue is
        // looked at, they can only arrive during the sleep, which they end.
        sigset_t quitSignals, before;
        sigemptyset(&quitSignals);
        sigaddset(&quitSignals, SIGINT);
        sigaddset(&quitSignals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &quitSignals, &before);
        // SDL's pump stops only when Xlib holds no event and the connection has nothing to read, so
        // whatever comes next comes through the connection. Asking Xlib once more here instead lost the
        // last events of a flood of pointer motion until the next wake. Not every X event becomes an SDL
        // event (an expose only repaints): the pump runs again after each wake.
        for (int step = 0;; step += step < lastSleep ? 1 : 0) {
            SDL_PumpEvents();
            if (sdlHoldsEvent() || !sleepOnConnection(info, sleeps[step], before))
                break;
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    return SDL_WaitEvent(event);
}

} // namespace

#else

namespace {

SDL_Surface* imagePastSdl()
{
    return nullptr;
}

bool showPastSdl(const SDL_Rect&)
{
    return false;
}

void freeImagePastSdl()
{
}

// Without X the wait is SDL's own: it looks for events every 10 ms, and so shows sdl12-compat's last frame
// within 10 ms of its frame.
int waitForSdl(SDL_Event* event)
{
    return SDL_WaitEvent(event);
}

} // namespace

#endif
