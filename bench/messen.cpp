// Helpers of the benchmarks: clocks, medians, resident memory and the video driver.
#include "messen.h"
#include "support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void figure(const std::string& name, double value)
{
    std::printf("figure %s %.6g\n", name.c_str(), value);
    std::fflush(stdout);
}

long statusKb(const char* field)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':')
            kb = std::atol(line + n + 1);
    std::fclose(status);
    return kb;
}

void chooseVideoDriver()
{
    const char* driver = std::getenv("WUXAL_BENCH_VIDEO");
    setenv("SDL_VIDEODRIVER", driver && *driver ? driver : "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void useDefaultSettings()
{
    writeFile("wuxal.conf", readFile(sourceDir() + "/tests/data/defaults.conf"));
}
