// Helpers of the benchmarks: clocks, medians, resident memory and the video driver.
#include "messen.h"
#include "support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Time spent asleep or waiting does not count. Only the difference between two calls means
// anything.
double cpuMs()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Six significant digits are kept, so 1234567 prints as 1.23457e+06.
void figure(const std::string& name, double value)
{
    std::printf("figure %s %.6g\n", name.c_str(), value);
    std::fflush(stdout);
}

// Returns -1 when the file cannot be opened or has no such field.
long statusKb(const char* field)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    // The colon must follow the name directly, so "Rss" does not match "RssAnon".
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':')
            kb = std::atol(line + n + 1);
    std::fclose(status);
    return kb;
}

void chooseVideoDriver()
{
    const char* driver = std::getenv("WUXAL_BENCH_VIDEO");
    // Replaces a driver already set in the environment; an empty WUXAL_BENCH_VIDEO counts as
    // unset.
    setenv("SDL_VIDEODRIVER", driver && *driver ? driver : "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

int windowScale()
{
    const SDL_Surface* window = SDL_GetVideoSurface();
    // Whole-number division: a window 1280 wide gives 2, while none or a narrower one than 640
    // gives 1.
    return window && window->w >= 640 ? window->w / 640 : 1;
}

void leftPress(SDL_Event* event, int x, int y)
{
    std::memset(event, 0, sizeof *event);
    event->type = SDL_MOUSEBUTTONDOWN;
    event->button.button = SDL_BUTTON_LEFT;
    event->button.state = SDL_PRESSED;
    event->button.x = Uint16(x * windowScale());
    event->button.y = Uint16(y * windowScale());
}

void useDefaultSettings()
{
    std::vector<unsigned char> settings = readFile(sourceDir() + "/tests/data/defaults.conf");
    // Music off: SDL's audio thread would mix the tune during every measurement.
    settings.at(recordLayout::lowByte(recordLayout::music)) = 0;
    // This is the name config::lesen opens in the current directory, so it must be written before
    // the game reads its settings.
    writeFile("wuxal.conf", settings);
}
