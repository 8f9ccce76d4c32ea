// Loading pictures, effects and tunes, each with the game's one retry.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"

class PixelBlock;

// Each loader asks once more with the same path when the first attempt yields null,
// and returns the second result whatever it is.
SDL_Surface* loadImage(const char* path);
Mix_Chunk* loadSound(const char* path);
// Tunes are modules (XM, MOD), decoded from the file mapped into memory.
Mix_Music* loadMusic(const char* path);

// Converts a freshly loaded picture once to the screen's format, so that every later blit is a plain
// copy or SDL's fast blend: solid pictures take the screen's own format, transparent ones (alpha channel or
// colour key) 32-bit with alpha. Without a screen, or if SDL cannot convert, the picture stays as it is.
// Takes ownership of picture and returns the picture to keep (null stays null). With keep, a solid picture on
// a 32-bit screen gets its pixels from that block while it has room; such a picture must be freed before it.
SDL_Surface* inScreenFormat(SDL_Surface* picture, PixelBlock* keep = nullptr);

// A copy of picture in its own format, without its surface alpha or colour key; null for null.
SDL_Surface* copyOf(SDL_Surface* picture);

// SDL_SetAlpha on a picture that may be missing.
void setAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha);

// Updates a copy of the rectangle: SDL's blit may already have clipped the caller's.
void updateRect(SDL_Surface* screen, SDL_Rect r);
