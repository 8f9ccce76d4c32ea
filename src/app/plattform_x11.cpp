// The desktop's twin with X11: the wait that sleeps on the X display's connection, the end when that
// connection breaks, and on sdl12-compat the window's pixels shown past SDL (plattform_shm.cpp).
#include "app/plattform_desktop.h"
#include "app/plattform_shm.h"

#include "SDL_syswm.h"

#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <unistd.h>

namespace {

// The longest sleeps on the connection, one after the other, while nothing arrives there. Where sdl12-compat
// shows the window itself (without the shared image), it shows an update that follows the one before within
// a frame (1000 ms / the display's rate, 15 ms where it knows no rate) only from a look for events once that
// frame is over. So the first sleep after an event lasts a frame at 60 Hz (and down to 56 Hz), and the look
// after it shows the last frame drawn; the second does the same for displays down to 10 Hz. Then SDL keeps
// the screen saver away each time it looks for events after 5 s; waking as often keeps that.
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

// Xlib's own handler stays the one that prints and ends; this one only notes the break first.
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

// Classic SDL has X copy just the changed rectangle already; sdl12-compat does not (plattform_shm.h).
Canvas canvasPastSdl(SDL_Surface* window)
{
    SDL_SysWMinfo info;
    if (!onSdl12Compat() || !xWindow(info))
        return sharedImage(nullptr, 0, window);
    return sharedImage(info.info.x11.display, info.info.x11.window, window);
}
