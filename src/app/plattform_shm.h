// Showing the window's pixels past SDL, through an image in memory shared with the X server (MIT-SHM).
#pragma once
#include "app/plattform_desktop.h"

#include <X11/Xlib.h>

// A canvas of the window's size whose rectangles X copies into xWindow on display, or none where the image
// cannot have the window's own pixels or the server shares no memory with the game. The image made by the
// call before is freed first; display nullptr only frees it. The last image is freed at exit, while SDL's
// video still runs: it lives on SDL's connection to X, which SDL_Quit closes.
Canvas sharedImage(Display* display, Window xWindow, SDL_Surface* window);
