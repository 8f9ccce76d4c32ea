// Converting pictures to the screen's format.
#pragma once
#include "SDL.h"

// Converts a freshly loaded picture once to the screen's format, so that every later blit is a plain
// copy or SDL's fast blend: solid pictures take the screen's own format, transparent ones (alpha channel or
// colour key) 32-bit with alpha. Without a screen, or if SDL cannot convert, the picture stays as it is.
// Takes ownership of picture and returns the picture to keep (null stays null).
SDL_Surface* inScreenFormat(SDL_Surface* picture);

// Widens one row of width pixels of a solid picture, 3 or 4 bytes a pixel with red, green and blue a whole
// byte each, to the 32-bit pixels of a screen without alpha, reading the picture's pixels the way a host of
// byteOrder (SDL_LIL_ENDIAN or SDL_BIG_ENDIAN) stores them; the picture's alpha byte, if any, is dropped.
// The conversion passes SDL_BYTEORDER; the other order is there for the tests.
void widenRow(const Uint8* from, Uint32* to, int width, const SDL_PixelFormat& picture,
              const SDL_PixelFormat& screen, int byteOrder);

// A copy of picture in its own format, without its surface alpha or colour key; null for null.
SDL_Surface* copyOf(SDL_Surface* picture);
