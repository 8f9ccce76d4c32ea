// The game's surroundings in the browser: the canvas, the pointer, the keys, waiting for events without a
// timer, and the tunes' renderings.
#include "app/plattform.h"
#include "core/draw.h"
#include "core/layout.h"

// Made by emscripten's SDL, whose headers (SDL 1.3's) no longer declare it.
extern "C" Uint8* SDL_GetKeyState(int* numkeys);

// From web/wuxal-library.js.
extern "C" {
// Sleeps, without running anything, until the page has input for the game.
void wuxal_wait_for_input();
// Tells the page that a part of the game's picture is on the canvas.
void wuxal_picture_shown();
}

namespace {

// emscripten's SDL draws every blit straight into the page's canvas, and SDL_UpdateRects does nothing; the
// page hears when a picture is complete.
void tellPage(SDL_Surface*, int, SDL_Rect*)
{
    wuxal_picture_shown();
}

} // namespace

// The browser has no environment for SDL to read.
void prepareEnvironment()
{
}

// The canvas holds 8-bit colours and alpha whatever it is asked for; 16 bits would make no difference.
int windowDepth()
{
    return 32;
}

// Without SDL_HWPALETTE: emscripten's SDL would make that an 8-bit screen of indices.
SDL_Surface* openWindow()
{
    SDL_Surface* window = SDL_SetVideoMode(layout::screenWidth, layout::screenHeight, windowDepth(), SDL_SWSURFACE);
    if (window)
        setPresenter(tellPage);
    return window;
}

// The page's canvas is layout::screenWidth by screenHeight and the browser scales it with CSS; SDL maps the
// pointer back into the canvas's own pixels.
Uint8 pointerPosition(int* x, int* y)
{
    return SDL_GetMouseState(x, y);
}

// emscripten's SDL has no relative mouse state; the motion since the last call is worked out the same way.
Uint8 pointerMotion(int* dx, int* dy)
{
    static int lastX = 0;
    static int lastY = 0;
    int x = 0;
    int y = 0;
    Uint8 buttons = SDL_GetMouseState(&x, &y);
    *dx = x - lastX;
    *dy = y - lastY;
    lastX = x;
    lastY = y;
    return buttons;
}

// SDL 1.2 holds 127 waiting events and the filter keeps room in them for presses; emscripten's SDL keeps up
// to ten thousand, so nothing is crowded out and no filter is needed.
void guardEventQueue()
{
}

bool keyHeld(SDLKey key)
{
    return SDL_GetKeyState(nullptr)[key] == 1;
}

// emscripten's SDL keeps a surface's alpha in its canvas; its surfaces all have an alpha channel besides, so
// the game's own blend never applies here.
Uint8 surfaceAlpha(const SDL_Surface*)
{
    return SDL_ALPHA_OPAQUE;
}

// emscripten's SDL has no SDL_WaitEvent. The page wakes the sleep for every input event it hears; some of
// them SDL does not queue, and then the game sleeps again.
int waitEvent(SDL_Event* event)
{
    while (!SDL_PollEvent(event))
        wuxal_wait_for_input();
    return 1;
}

// The browser's mixer plays no modules; the site holds each tune's rendering under the module's name.
Mix_Music* readTune(const char* path)
{
    return Mix_LoadMUS(path);
}
