// The parts of SDL 1.2's interface that emscripten's SDL headers (SDL 1.3's) lack; forced into every file of
// the browser build. Emscripten's JavaScript SDL has SDL_GetKeyState itself; the event filter is
// src/app/plattform_web.cpp's.
#pragma once
#include "SDL.h"

extern "C" Uint8* SDL_GetKeyState(int* numkeys);

// SDL 1.2's event filter, which sees the event alone.
void SDL_SetEventFilter(int (*filter)(const SDL_Event* event));
