// For the benchmarks whose events come from elsewhere: the window's connection, on which the game would sleep.
#include <csignal>
#include <poll.h>

// It never has anything to read. Reported as closed, it ends the game's sleep on it at once.
extern "C" int __wrap_ppoll(pollfd* fds, nfds_t, const timespec*, const sigset_t*)
{
    fds[0].revents = POLLNVAL;
    return 1;
}
