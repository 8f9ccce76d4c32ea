// Helpers of the benchmarks: clocks, medians, resident memory, the video driver and the lines scripts/bench reads.
#pragma once
#include "SDL.h"

#include <string>
#include <vector>

// CPU time of all the program's threads in ms: SDL2's renderer may draw on threads of its own.
double cpuMs();
double median(std::vector<double> values);

// One figure for scripts/bench: "figure <name> <value>".
void figure(const std::string& name, double value);

// A line of /proc/self/status in kB, e.g. "VmRSS" or "VmHWM".
long statusKb(const char* field);

// The benchmarks run on the dummy drivers unless WUXAL_BENCH_VIDEO names another video driver
// (x11 under Xvfb); call before SDL starts.
void chooseVideoDriver();

// How many of the window's pixels a pixel of the game's picture is wide (WUXAL_SCALE): the benchmarks press
// at the picture's points, and SDL hands over the window's.
int windowScale();

// A left press at (x, y) of the picture, as SDL hands it over: at the window's point.
void leftPress(SDL_Event* event, int x, int y);

// The default settings with the music off, so that no first start is measured.
void useDefaultSettings();
