// What the desktop's platform files tell each other: the SDL 1.2 underneath, the wait, and where the window's
// pixels go. plattform.cpp is every desktop's; plattform_x11.cpp or plattform_nox11.cpp is the build's twin.
#pragma once
#include "SDL.h"

// sdl12-compat, the SDL 1.2 on top of SDL2, reports itself as 1.2.50 and later; this works before SDL_Init.
bool onSdl12Compat();

// Waits like SDL_WaitEvent. With X11, in a window on an X display it first sleeps on the display's connection
// until something arrives there; without X11 it is SDL_WaitEvent, which looks for events every 10 ms.
int waitForSdl(SDL_Event* event);

// Where the enlarged picture is drawn for a window, and how a rectangle of it reaches the display.
struct Canvas {
    SDL_Surface* pixels = nullptr;             /* nullptr: the window's own surface, which SDL shows */
    void (*show)(const SDL_Rect& r) = nullptr; /* has the display show rectangle r of pixels */
};

// For a window just opened: a canvas that the display shows past SDL, or none (the window is shown by SDL).
// The canvas is the platform's; it stays valid until the next call, and is freed at exit.
Canvas canvasPastSdl(SDL_Surface* window);
