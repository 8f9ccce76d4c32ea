// Loading pictures, effects and tunes, each with the game's one retry.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"

// Each loader asks once more with the same path when the first attempt yields null,
// and returns the second result whatever it is.
SDL_Surface* loadImage(const char* path);
Mix_Chunk* loadSound(const char* path);
Mix_Music* loadMusic(const char* path);

// The picture in the screen's pixel format, so that drawing it needs no conversion each time.
// Takes ownership of picture; keeps the original where it cannot be converted.
SDL_Surface* inScreenFormat(SDL_Surface* picture);

// SDL_SetAlpha on a picture that may be missing.
void setAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha);

// Updates a copy of the rectangle: SDL's blit may already have clipped the caller's.
void updateRect(SDL_Surface* screen, SDL_Rect r);
