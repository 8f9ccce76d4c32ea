// Saves the settings in the working directory the way the game does: once with record a or b, or
// alternating between them without end until it is killed, or for the given number of seconds.
// Usage: saver a | saver b | saver loop [SECONDS]
#include "core/config.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Two whole records that differ in every part: the table, the names and both switches.
config record(char which)
{
    config c;
    c.zuruecksetzen();
    if (which == 'b') {
        for (int i = 0; i < config::eintraege; ++i) {
            c.punkte[i] = 300 - 20 * i;
            for (int cell = 0; cell < 20; ++cell)
                c.namen[i][cell] = (i + cell) % 26 + (cell == 0 ? 100 : 0);
        }
        c.sound = 0;
        c.musik = 0;
    }
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    // The reset says "reset"; only a failed save has something to say here, on standard error.
    if (!std::freopen("/dev/null", "w", stdout))
        return 2;
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "a") == 0 || std::strcmp(mode, "b") == 0) {
        record(mode[0]).schreiben();
        return 0;
    }
    if (std::strcmp(mode, "loop") != 0) {
        std::fprintf(stderr, "usage: saver a | saver b | saver loop [SECONDS]\n");
        return 2;
    }
    const std::time_t end = argc > 2 ? std::time(nullptr) + std::atol(argv[2]) : 0;
    const config a = record('a'), b = record('b');
    for (unsigned long n = 0; end == 0 || std::time(nullptr) < end; ++n)
        (n % 2 ? b : a).schreiben();
    return 0;
}
