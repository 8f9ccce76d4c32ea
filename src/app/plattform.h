// The game's surroundings rather than the game: SDL's environment, the window's depth, waiting for events.
#pragma once
#include "SDL.h"

// Settings for SDL and Xlib, each only where the player has set none. Call before SDL_Init: SDL reads them as
// it starts, and setenv is safe only while no other thread reads the environment (SDL's audio thread does).
void prepareEnvironment();

// The bits per pixel of the window: 16, or the display's own depth where it is deeper.
int windowDepth();

// Waits like SDL_WaitEvent and returns what it returns. Built with X11, in a window of SDL 1.2 on an X
// display it first sleeps on the display's connection until something arrives there, instead of SDL's look
// every 10 ms; without X11 it is SDL_WaitEvent.
int waitEvent(SDL_Event* event);
