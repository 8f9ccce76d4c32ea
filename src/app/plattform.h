// The game's surroundings rather than the game: SDL's environment, the window, the pointer, waiting for events.
#pragma once
#include "SDL.h"

// Settings for SDL and Xlib, each only where the player has set none. Call before SDL_Init: SDL reads them as
// it starts, and setenv is safe only while no other thread reads the environment (SDL's audio thread does).
void prepareEnvironment();

// The bits per pixel of the window: 16, or the display's own depth where it is deeper.
int windowDepth();

// Opens the window and returns the surface of the game's picture, layout::screenWidth by screenHeight, or
// nullptr when there is no window (SDL_GetError says why). The platform owns the surface and frees it at exit;
// it stays the same object while the window changes. The window shows the picture enlarged by a whole number:
// WUXAL_SCALE (1 to 4), else the largest at which the window fits the desktop. F11 shows it on the whole display, at
// the largest whole number that fits, and F11 again gives the window back.
SDL_Surface* openWindow();

// SDL_GetMouseState and SDL_GetRelativeMouseState in the game's coordinates.
Uint8 pointerPosition(int* x, int* y);
Uint8 pointerMotion(int* dx, int* dy);

// Waits like SDL_WaitEvent and returns what it returns; the pointer's events come in the game's coordinates,
// and F11 is taken here, never handed on. Built with X11, in a window of SDL 1.2 on an X display it first
// sleeps on the display's connection until something arrives there, instead of SDL's look every 10 ms;
// without X11 it waits in SDL_WaitEvent.
int waitEvent(SDL_Event* event);
