// The game's surroundings rather than the game: SDL's environment, the window, the pointer, waiting for events.
#include "app/plattform.h"
#include "core/draw.h"
#include "core/layout.h"

#include <cstdlib>
#include <cstring>

#ifdef WUXAL_X11
#include "SDL_syswm.h"

#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <poll.h>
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

SDL_Surface* openWindow()
{
    SDL_Surface* window = SDL_SetVideoMode(layout::screenWidth, layout::screenHeight, windowDepth(),
                                           SDL_HWSURFACE | SDL_HWPALETTE | SDL_ANYFORMAT);
    if (window)
        setPresenter(SDL_UpdateRects);
    return window;
}

Uint8 pointerPosition(int* x, int* y)
{
    return SDL_GetMouseState(x, y);
}

Uint8 pointerMotion(int* dx, int* dy)
{
    return SDL_GetRelativeMouseState(dx, dy);
}

#ifdef WUXAL_X11

namespace {

// The longest sleeps on the connection, one after the other, while nothing arrives there. sdl12-compat shows
// an update that follows the one before within a frame (1000 ms / the display's rate, 15 ms where it knows
// no rate) only from a look for events once that frame is over. So the first sleep after an event lasts a
// frame at 60 Hz (and down to 56 Hz), and the look after it shows the last frame drawn; the second does the
// same for displays down to 10 Hz. Then SDL keeps the screen saver away each time it looks for events after
// 5 s; waking as often keeps that.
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

} // namespace

int waitEvent(SDL_Event* event)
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

#else

// Without X the wait is SDL's own: it looks for events every 10 ms, and so shows sdl12-compat's last frame
// within 10 ms of its frame.
int waitEvent(SDL_Event* event)
{
    return SDL_WaitEvent(event);
}

#endif
