// The game's surroundings in the browser: its picture in memory shown on the canvas once per refresh, the
// pointer, the keys, waiting for events without a timer, the stored settings and the tunes' renderings.
#include "app/plattform.h"
#include "core/draw.h"
#include "core/layout.h"
#include "core/memoryblit.h"

#include <cstdint>

// Made by emscripten's SDL, whose headers (SDL 1.3's) no longer declare it.
extern "C" Uint8* SDL_GetKeyState(int* numkeys);

// From web/wuxal-library.js.
extern "C" {
// Sleeps, without running anything, until the page has input for the game.
void wuxal_wait_for_input();
// Shows the part x, y, w, h of the game's picture (width by height pixels of 4 bytes, RGBA, at pixels) on the
// canvas at the display's next refresh, with whatever else was shown since the last one.
void wuxal_show(const void* pixels, int width, int height, int x, int y, int w, int h);
// Stores the folder that holds the settings record.
void wuxal_store_settings();
}

namespace {

// emscripten's SDL keeps every picture in a canvas of its own and draws a blit with the canvas's drawImage;
// after a blit onto any picture but the screen it copies the whole picture back into memory, which made a
// change to the high-score table (some 200 letters drawn onto its picture) take a third of a second. So the
// game draws in memory instead: a picture's pixels come into memory with its first lock (SDL_LockSurface,
// emscripten's copy of the canvas), which later locks only count, and are never put back, since nothing of
// emscripten's draws from them again; the game's screen is the screen surface's memory, which reaches the
// canvas through wuxal_show.
void inMemory(SDL_Surface* surface)
{
    if (surface)
        SDL_LockSurface(surface);
}

// emscripten's SDL_SetAlpha keeps a surface's alpha for its canvas alone, and its surfaces have no field for
// it; the blits in memory find it beside the surface: SDL 1.2's SDL_SRCALPHA in its flags, which emscripten's
// SDL sets when it makes the surface and never reads back, and the value in the surface's userdata, the
// field SDL leaves to the program, read only while that flag is set.
int drawAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha)
{
    SDL_SetAlpha(surface, flags, alpha);
    if (flags & SDL_SRCALPHA) {
        surface->flags |= SDL_SRCALPHA;
        surface->userdata = reinterpret_cast<void*>(std::uintptr_t(alpha));
    } else {
        surface->flags &= ~Uint32(SDL_SRCALPHA);
    }
    return 0;
}

Uint8 alphaOf(const SDL_Surface* picture)
{
    if (!picture || !(picture->flags & SDL_SRCALPHA))
        return SDL_ALPHA_OPAQUE;
    return Uint8(reinterpret_cast<std::uintptr_t>(picture->userdata));
}

int drawBlit(SDL_Surface* picture, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to)
{
    inMemory(picture);
    inMemory(target);
    return blitInMemory(picture, from, target, to, alphaOf(picture));
}

int drawFill(SDL_Surface* target, SDL_Rect* r, Uint32 colour)
{
    inMemory(target);
    return fillInMemory(target, r, colour);
}

void show(SDL_Surface* screen, int count, SDL_Rect* rects)
{
    for (int i = 0; i < count; ++i)
        wuxal_show(screen->pixels, screen->w, screen->h, rects[i].x, rects[i].y, rects[i].w, rects[i].h);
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
    if (!window)
        return nullptr;
    setDrawing(Drawing{drawBlit, drawFill, drawAlpha});
    setPresenter(show);
    // The screen is opaque: the blits keep its alpha as it is, and the canvas shows its pixels as they are.
    inMemory(window);
    SDL_Rect whole = {0, 0, Uint16(window->w), Uint16(window->h)};
    drawFill(window, &whole, SDL_MapRGB(window->format, 0, 0, 0));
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

// Every surface of emscripten's SDL has an alpha channel, so the desktop's blend of a whole solid picture
// never applies here; the blits in memory blend every picture.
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

void settingsWritten()
{
    wuxal_store_settings();
}
