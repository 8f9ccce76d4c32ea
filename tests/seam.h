// Scripted SDL input and a record of what the game asked of SDL, for the tests.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"

#include <set>
#include <string>
#include <vector>

namespace seam {

// Forget every scripted event, the log and the pointer and key state.
void reset();

// Events are returned by SDL_WaitEvent in the order they were added; when none is left it returns 0.
void motion(int x, int y, bool leftHeld);
void press(int x, int y, int button = SDL_BUTTON_LEFT);
void release(int x, int y, int button = SDL_BUTTON_LEFT);
void key(SDLKey sym, SDLMod mod = KMOD_NONE);
// The event key() adds, for code that takes events straight from the test.
SDL_Event keyDown(SDLKey sym, SDLMod mod = KMOD_NONE);
void quit();
void push(const SDL_Event& event);
int pending();

// The pointer as the game will read it; motion events move it too.
void setPointer(int x, int y);

// Everything the game asked of the wrapped functions, one line each, e.g. "SDL_Delay 10", "rename wuxal.conf",
// "IMG_Load images/w1.png", "SDL_UpdateRects 318 109 308 350", "Mix_PlayChannelTimed".
const std::vector<std::string>& log();
void clearLog();
std::vector<std::string> logWith(const std::string& prefix);
// The screen updates and pauses, in their order.
std::vector<std::string> updatesAndDelays();
// Sum of the recorded pauses in milliseconds.
unsigned totalDelay();
std::vector<unsigned> delays();

// Paths for which IMG_Load, SDL_RWFromFile or open fail, counting each failure (effects are read through
// SDL_RWFromFile, tunes through open).
void failLoads(const std::string& path, int times = 1000000);

// Tune streams handed to Mix_LoadMUSType_RW whose close has not run yet.
int openTuneStreams();

// When set, pauses really sleep (for tests that need time to pass).
void realDelays(bool on);

// The depth SDL_GetVideoInfo reports for the display, of which the game takes its window's depth. 0, the start,
// leaves SDL's own answer (8 bits on the dummy driver). reset() keeps it: it belongs to the machine, not to a
// script.
void displayDepth(int bits);
// The desktop's size SDL_GetVideoInfo reports, of which the game takes its window's scale; 0 x 0, the start,
// leaves SDL's own answer. reset() keeps it, as it keeps the depth.
void displaySize(int width, int height);

} // namespace seam
