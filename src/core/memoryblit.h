// Blits and fills on 32-bit pictures whose pixels are in memory, clipped and blended as SDL 1.2 does it, for a
// platform whose SDL keeps its pictures' pixels elsewhere (the browser's, in canvases).
#pragma once
#include "SDL.h"

// Does what SDL_UpperBlit does on two 32-bit surfaces with the same colour masks: clips to the source and to the
// destination's size, writes the rectangle drawn into `to` (0 by 0 when nothing is), and draws the source over
// the destination with its pixels' alpha (where it has an alpha mask) times `surfaceAlpha`, in SDL 1.2's
// integer steps. The destination's alpha bits stay as they are. -1 without a surface.
int blitInMemory(SDL_Surface* src, SDL_Rect* from, SDL_Surface* dst, SDL_Rect* to, Uint8 surfaceAlpha);

// Does what SDL_FillRect does on a 32-bit surface: clips `r` (nullptr: the whole surface) to it, writes the
// clipped rectangle back and sets its pixels to `colour`. -1 without a surface.
int fillInMemory(SDL_Surface* dst, SDL_Rect* r, Uint32 colour);
