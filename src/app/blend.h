// Blending a whole picture onto the screen with the picture's alpha, as the fades do.
#pragma once
#include "SDL.h"

// Does what SDL_UpperBlit does. Where a picture with a surface alpha (and no alpha channel or colour key) goes
// whole onto a 32-bit screen of the same colours, it blends in a loop the compiler vectorises: SDL 1.2's own
// loop for that case takes some 24 instructions a pixel, and each change of screen blends the whole window
// thirty times. The colours come out exactly as SDL's. In the browser, where every surface is a canvas with
// alpha, SDL blends them all.
int blendBlit(SDL_Surface* picture, SDL_Rect* from, SDL_Surface* screen, SDL_Rect* to);
