// Waiting for the next event: asleep on the X connection while SDL's queue is empty.
#include "warten.h"
#include "SDL_syswm.h"

#include <X11/Xlib.h>
#include <csignal>
#include <ctime>
#include <poll.h>

namespace {

// SDL keeps the screen saver away each time it looks for events after 5 s; waking as often keeps that.
const timespec longestSleep = {5, 0};

// Classic SDL 1.2 reads every event of its window from this one connection (the game starts no event
// thread). sdl12-compat (1.2.50 and later) shows some updated rectangles only from its event pump, a little
// later, so it keeps its own way of waiting.
bool xWindow(SDL_SysWMinfo& info)
{
    const SDL_version* linked = SDL_Linked_Version();
    if (!linked || linked->major != 1 || linked->minor != 2 || linked->patch >= 50)
        return false;
    SDL_VERSION(&info.version);
    return SDL_GetWMInfo(&info) == 1 && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display;
}

bool sdlHoldsEvent()
{
    SDL_Event next;
    // An error (-1) counts as an event too: SDL_WaitEvent then reports it.
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) != 0;
}

void sleepOnConnection(const SDL_SysWMinfo& info, const sigset_t& signalsLetThrough)
{
    pollfd connection = {ConnectionNumber(info.info.x11.display), POLLIN, 0};
    ppoll(&connection, 1, &longestSleep, &signalsLetThrough);
}

} // namespace

int waitEvent(SDL_Event* event)
{
    SDL_SysWMinfo info;
    if (xWindow(info)) {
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
        for (;;) {
            SDL_PumpEvents();
            if (sdlHoldsEvent())
                break;
            sleepOnConnection(info, before);
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    return SDL_WaitEvent(event);
}
