// Keeping presses and keys from being crowded out of SDL's event queue by pointer motion.
#pragma once
#include "SDL.h"

// How many waiting events a motion event may join; beyond it a motion event is not queued.
const int motionRoom = 64;

// Event filter: lets every event through but a motion event that finds motionRoom or more
// events waiting. The pointer's position and motion are kept by SDL either way, and the loop
// reads them when it handles an event, so nothing of the motion is lost.
int motionFilter(const SDL_Event* event);
