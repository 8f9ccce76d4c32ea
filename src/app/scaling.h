// Showing the game's picture enlarged by a whole number: the choice of the number, the pointer's way back to
// the picture, and the enlargement of a rectangle with sharp pixels.
#pragma once
#include "SDL.h"

namespace scaling {

// The largest scale the player may set.
const int largestSetting = 4;

// The scale of the window: the player's setting where it is one of "1" to "4", else the largest at which the
// window fits a display of displayWidth x displayHeight with room for the desktop's panels; 1 where the
// display's size is unknown (0) or too small.
int windowScale(const char* setting, int displayWidth, int displayHeight);

// The largest scale at which the picture fits the whole display, at least 1.
int fullscreenScale(int displayWidth, int displayHeight);

// A window coordinate as a coordinate of the picture shown from offset on at scale: rounded down, so that a
// point left of or above the picture is negative, never 0.
int toPicture(int windowCoordinate, int offset, int scale);

// Copies rectangle r of from, clipped to from, into to with each pixel as a scale x scale square, the
// picture's corner at (offsetX, offsetY), and returns the rectangle of to that changed (w and h 0 where
// nothing did). Both surfaces have the same bytes per pixel and the same colours, and neither needs locking
// or to is locked. A square that would not fit whole into to is left out: the windows are made to hold the
// whole picture.
SDL_Rect enlarge(SDL_Surface* from, SDL_Rect r, SDL_Surface* to, int scale, int offsetX, int offsetY);

} // namespace scaling
