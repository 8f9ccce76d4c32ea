// Loading pictures, effects and tunes, each with the game's one retry.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"

// Each loader asks once more with the same path when the first attempt yields null,
// and returns the second result whatever it is.
SDL_Surface* loadImage(const char* path);
Mix_Chunk* loadSound(const char* path);
// Tunes are modules (XM, MOD), read from the file mapped into memory; a missing, empty or unmappable file
// and a folder yield null. In the browser the tune's rendering stored under the module's name plays instead.
Mix_Music* loadMusic(const char* path);
