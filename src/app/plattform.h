// The game's surroundings rather than the game: SDL's environment, the window, the pointer, the keys, the
// event queue, waiting for events and reading tunes. Each build has its own platform files (CMakeLists.txt
// picks them): the desktop's plattform.cpp with its twin for X11 or without, or the browser's plattform_web.cpp.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"
#include "core/layout.h"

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

// Keeps presses and keys from being crowded out of SDL's event queue by pointer motion (app/filter.h), where
// the queue is small enough for that.
void guardEventQueue();

// SDL_GetMouseState and SDL_GetRelativeMouseState in the game's coordinates.
Uint8 pointerPosition(int* x, int* y);
Uint8 pointerMotion(int* dx, int* dy);

// What a press can hit on the screen that shows (count targets, edges included) and, while a name is typed into
// the high-score table, where its cells lie (null when none is), for a platform whose pointer may be a finger and
// whose keyboard may be a phone's own: the browser moves a touch that just misses a target onto the nearest one
// and opens a place for the phone's keyboard to type the name into. The game tells it after every event it has
// handled. The desktop takes its presses and keys as they come.
void pressTargets(const layout::Area* targets, int count, const layout::Area* typedName);

// Whether SDL's key state has key held down.
bool keyHeld(SDLKey key);

// The surface alpha SDL_SetAlpha gave picture, where SDL keeps it in the surface for the game to read;
// SDL_ALPHA_OPAQUE where SDL keeps it to itself.
Uint8 surfaceAlpha(const SDL_Surface* picture);

// Waits like SDL_WaitEvent and returns what it returns; the pointer's events come in the game's coordinates,
// and F11 is taken here, never handed on. Built with X11, in a window of SDL 1.2 on an X display it first
// sleeps on the display's connection until something arrives there, instead of SDL's look every 10 ms;
// without X11 it waits in SDL_WaitEvent. In the browser it sleeps until the page has input.
int waitEvent(SDL_Event* event);

// One attempt at the tune at path, for loadMusic (core/laden.h). On the desktop tunes are modules (XM, MOD),
// read from the file mapped into memory; a missing, empty or unmappable file and a folder yield null. In the
// browser the tune's rendering stored under the module's name plays instead.
Mix_Music* readTune(const char* path);

// The settings record has been written; where files do not last by themselves (the browser) it is stored.
void settingsWritten();
