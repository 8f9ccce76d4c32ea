// Loading pictures, effects and tunes, each with the game's one retry.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"

// Each loader asks once more with the same path when the first attempt yields null,
// and returns the second result whatever it is.
SDL_Surface* loadImage(const char* path);
Mix_Chunk* loadSound(const char* path);
Mix_Music* loadMusic(const char* path);

// SDL_SetAlpha on a picture that may be missing.
void setAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha);

// Copying the rectangle: SDL's blit may clip the rectangle it is handed.
void updateRect(SDL_Surface* screen, SDL_Rect r);
