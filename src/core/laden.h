// Loading pictures, effects and tunes, each with the game's one retry.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"

// Each loader asks once more with the same path when the first attempt yields null,
// and returns the second result whatever it is.
SDL_Surface* loadImage(const char* path);
Mix_Chunk* loadSound(const char* path);
// One attempt at reading the tune at path; null where there is none. How a tune is read is the platform's.
using TuneReader = Mix_Music* (*)(const char* path);
// A tune, each attempt made by read.
Mix_Music* loadMusic(const char* path, TuneReader read);
