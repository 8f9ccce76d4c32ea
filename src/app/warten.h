// Waiting for the next event without waking up while nothing happens.
#pragma once
#include "SDL.h"

// Waits like SDL_WaitEvent and returns what it returns. In a window of SDL 1.2 on an X display it first
// sleeps on the display's connection until something arrives there, instead of SDL's look every 10 ms.
int waitEvent(SDL_Event* event);
