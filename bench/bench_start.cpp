// Start-up time: from main to the first wait for an event, with the game screen drawn and shown.
#include "app/spiel.h"

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

timespec mainStarted;

double msBetween(const timespec& from, const timespec& to)
{
    return double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
}

// WUXAL_LAUNCH_NS, when given, is the wall clock in ns just before the program was started.
[[noreturn]] void firstWait()
{
    timespec now, wall;
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_REALTIME, &wall);
    std::printf("figure start.main_ms %.3f\n", msBetween(mainStarted, now));
    if (const char* launch = std::getenv("WUXAL_LAUNCH_NS")) {
        long long ns = std::atoll(launch);
        timespec launched = {time_t(ns / 1000000000), long(ns % 1000000000)};
        std::printf("figure start.launch_ms %.3f\n", msBetween(launched, wall));
    }
    std::fflush(stdout);
    std::exit(0);
}

} // namespace

// On X the event loop first sleeps on the window's connection, unless SDL already holds an event; without X
// it waits in SDL_WaitEvent. Whichever comes first is the first wait.
extern "C" int __wrap_ppoll(pollfd*, nfds_t, const timespec*, const sigset_t*)
{
    firstWait();
}

extern "C" int __wrap_SDL_WaitEvent(SDL_Event*)
{
    firstWait();
}

int main(int, char**)
{
    clock_gettime(CLOCK_MONOTONIC, &mainStarted);
    new spiel;
    return 0;
}
