// Small drawing helpers: a picture's alpha and a screen update, each safe with a missing surface.
#pragma once
#include "SDL.h"

// SDL_SetAlpha on a picture that may be missing.
void setAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha);

// Updates a copy of the rectangle: SDL's blit may already have clipped the caller's.
void updateRect(SDL_Surface* screen, SDL_Rect r);

// How updated parts of the game's picture reach the display. SDL_UpdateRects until the platform, which knows
// the window, sets its own.
using Presenter = void (*)(SDL_Surface* screen, int count, SDL_Rect* rects);
void setPresenter(Presenter present);
