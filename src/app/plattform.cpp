// Every desktop's surroundings of the game: SDL's environment, the window with its scale and F11, the pointer
// in the picture's coordinates, the event queue and the keys. The wait and the window's canvas are the twin's
// (plattform_x11.cpp or plattform_nox11.cpp).
#include "app/plattform.h"
#include "app/filter.h"
#include "app/plattform_desktop.h"
#include "app/scaling.h"
#include "core/draw.h"
#include "core/layout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// SDL opens X's input method as it starts, and with it Xlib reads the whole compose table of the locale: some
// six thousand lines for a UTF-8 locale, a third of the game's start-up. The game takes only plain keys, never
// composed text, so Xlib gets an empty table. Without X nothing reads it.
void skipComposeTable()
{
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

// Whether SDL2 will open its window on X: where no driver is named it tries X before Wayland, so a display
// is enough. Decided from the environment, since the driver itself is known only after SDL_Init.
bool windowWillBeOnX()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    return (!driver || !*driver || std::strcmp(driver, "x11") == 0) && display && *display;
}

// sdl12-compat shows the window through SDL2, which on X draws it with OpenGL by default: without a graphics
// card (Mesa's software GL) every full-window update, fifteen in each fade, then costs milliseconds. SDL2's
// own software renderer on X's shared memory shows the same pixels for a tenth of that. Only on X, where
// SDL2 has that way; elsewhere (Wayland) its default stays.
void preferSoftwarePresent()
{
    if (!onSdl12Compat() || !windowWillBeOnX())
        return;
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

// The window and the game's picture in it. The game draws on a surface of its own, always the same object:
// both SDL 1.2s give a new window of SDL_SetVideoMode in the very surface object of the old one, so a game
// that drew on the window itself would draw on the fullscreen window after F11. At scale 1 in a window the
// picture is copied once into the window, rectangle by rectangle, before SDL shows it.
struct Shown {
    SDL_Surface* window = nullptr;  /* SDL's */
    SDL_Surface* picture = nullptr; /* the game's, owned here */
    Canvas canvas;                  /* the window's pixels as the picture is enlarged into them: SDL's window,
                                       or the twin's canvas that the display shows past SDL */
    int width = 0, height = 0;      /* the desktop's, as SDL saw it before the first window */
    int windowedScale = 1;
    bool fullscreen = false;
    int scale = 1;                  /* of what is shown now, */
    int offsetX = 0, offsetY = 0;   /* and where the picture's corner lies in the window */
};

Shown shown;

// Has the display show rectangle r of the canvas.
void showCanvas(SDL_Rect r)
{
    if (shown.canvas.show)
        shown.canvas.show(r);
    else
        SDL_UpdateRects(shown.window, 1, &r);
}

bool sameColours(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask;
}

// Opens the window, fullscreen or not, at the depth asked for; false when SDL could not.
bool openAs(bool fullscreen, int depth)
{
    Uint32 flags = SDL_HWSURFACE | SDL_HWPALETTE | SDL_ANYFORMAT;
    int scale = shown.windowedScale;
    int width = layout::screenWidth * scale;
    int height = layout::screenHeight * scale;
    if (fullscreen) {
        // At the desktop's own size, so that the display keeps its mode.
        flags |= SDL_FULLSCREEN;
        scale = scaling::fullscreenScale(shown.width, shown.height);
        width = std::max(shown.width, layout::screenWidth);
        height = std::max(shown.height, layout::screenHeight);
    }
    SDL_Surface* window = SDL_SetVideoMode(width, height, depth, flags);
    if (!window)
        return false;
    shown.window = window;
    shown.fullscreen = fullscreen;
    shown.scale = scale;
    shown.offsetX = (window->w - layout::screenWidth * scale) / 2;
    shown.offsetY = (window->h - layout::screenHeight * scale) / 2;
    shown.canvas = canvasPastSdl(window);
    if (!shown.canvas.pixels)
        shown.canvas = Canvas{window, nullptr};
    return true;
}

SDL_Rect wholeWindow()
{
    return SDL_Rect{0, 0, Uint16(shown.window->w), Uint16(shown.window->h)};
}

// Copies the rectangles of the picture into the window, enlarged, and has them shown. The game draws only on
// its picture, so the surface the rooms name is that one.
void present(SDL_Surface*, int count, SDL_Rect* rects)
{
    if (!shown.window)
        return;
    SDL_Surface* canvas = shown.canvas.pixels;
    for (int i = 0; i < count; ++i) {
        if (SDL_MUSTLOCK(canvas) && SDL_LockSurface(canvas) < 0)
            return;
        SDL_Rect changed =
            scaling::enlarge(shown.picture, rects[i], canvas, shown.scale, shown.offsetX, shown.offsetY);
        if (SDL_MUSTLOCK(canvas))
            SDL_UnlockSurface(canvas);
        if (changed.w > 0 && changed.h > 0)
            showCanvas(changed);
    }
}

// The whole picture into a window that has lost it: a new one, or one that was covered.
void showWholePicture()
{
    if (!shown.window)
        return;
    SDL_FillRect(shown.canvas.pixels, nullptr, SDL_MapRGB(shown.canvas.pixels->format, 0, 0, 0));
    SDL_Rect all = layout::wholeScreen;
    present(shown.picture, 1, &all);
    showCanvas(wholeWindow());
}

// F11: fullscreen, or the window back. The picture keeps its surface and its format; where the new window
// cannot have that format, the old one comes back.
void toggleFullscreen()
{
    const bool before = shown.fullscreen;
    const int depth = shown.picture->format->BitsPerPixel;
    if (!openAs(!before, depth) || !sameColours(shown.window->format, shown.picture->format)) {
        if (!openAs(before, depth))
            shown.window = nullptr;
    }
    showWholePicture();
}

bool isFullscreenKey(const SDL_Event& event)
{
    return (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F11;
}

// A point and a distance of the window in the picture.
int pictureX(int windowX)
{
    return scaling::toPicture(windowX, shown.offsetX, shown.scale);
}

int pictureY(int windowY)
{
    return scaling::toPicture(windowY, shown.offsetY, shown.scale);
}

int pictureDistance(int windowDistance)
{
    return windowDistance / shown.scale;
}

// The pointer's events in the picture's coordinates. A point outside the picture stays outside it: left of
// or above it, it wraps round to a large number.
void toPictureCoordinates(SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        event.motion.x = Uint16(pictureX(event.motion.x));
        event.motion.y = Uint16(pictureY(event.motion.y));
        event.motion.xrel = Sint16(pictureDistance(event.motion.xrel));
        event.motion.yrel = Sint16(pictureDistance(event.motion.yrel));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.button.x = Uint16(pictureX(event.button.x));
        event.button.y = Uint16(pictureY(event.button.y));
        break;
    default:
        break;
    }
}

// The program ends with exit(), and the game's picture goes with it. On SDL2 its pixels are aligned inside
// their block, so a picture kept to the end would look like a lost block to a leak checker. Registered at the
// first window; the twin frees its canvas at exit itself.
void freeAtExit()
{
    SDL_FreeSurface(shown.picture);
    shown = Shown{};
}

} // namespace

bool onSdl12Compat()
{
    const SDL_version* linked = SDL_Linked_Version();
    return linked && linked->patch >= 50;
}

void prepareEnvironment()
{
    skipComposeTable();
    preferSoftwarePresent();
}

// A 16-bit window on a 24-bit desktop is a shadow surface that SDL converts on every update, pixel by pixel,
// which made each fade run long. Classic SDL would take the display's depth for 16 with SDL_ANYFORMAT by
// itself; sdl12-compat keeps any depth it is given.
int windowDepth()
{
    const SDL_VideoInfo* display = SDL_GetVideoInfo();
    return display && display->vfmt && display->vfmt->BitsPerPixel > 16 ? display->vfmt->BitsPerPixel : 16;
}

SDL_Surface* openWindow()
{
    // The desktop's size: once a window is open, classic SDL says the window's.
    const SDL_VideoInfo* display = SDL_GetVideoInfo();
    SDL_Surface* picture = shown.picture;
    shown = Shown{};
    shown.picture = picture;
    shown.width = display ? display->current_w : 0;
    shown.height = display ? display->current_h : 0;
    shown.windowedScale = scaling::windowScale(std::getenv("WUXAL_SCALE"), shown.width, shown.height);
    if (!openAs(false, windowDepth()))
        return nullptr;
    // The picture of a game before (the tests start many) is freed only now: nothing draws on it any more.
    SDL_FreeSurface(shown.picture);
    const SDL_PixelFormat* format = shown.window->format;
    shown.picture = SDL_CreateRGBSurface(SDL_SWSURFACE, layout::screenWidth, layout::screenHeight,
                                         format->BitsPerPixel, format->Rmask, format->Gmask, format->Bmask,
                                         format->Amask);
    if (!shown.picture)
        return nullptr;
    static const bool freedAtExit = std::atexit(freeAtExit) == 0;
    (void)freedAtExit;
    setPresenter(present);
    return shown.picture;
}

void guardEventQueue()
{
    SDL_SetEventFilter(motionFilter);
}

Uint8 pointerPosition(int* x, int* y)
{
    int windowX = 0;
    int windowY = 0;
    const Uint8 buttons = SDL_GetMouseState(&windowX, &windowY);
    if (x)
        *x = pictureX(windowX);
    if (y)
        *y = pictureY(windowY);
    return buttons;
}

Uint8 pointerMotion(int* dx, int* dy)
{
    int windowDx = 0;
    int windowDy = 0;
    const Uint8 buttons = SDL_GetRelativeMouseState(&windowDx, &windowDy);
    if (dx)
        *dx = pictureDistance(windowDx);
    if (dy)
        *dy = pictureDistance(windowDy);
    return buttons;
}

// A mouse presses where it points, and the keyboard types without help.
void pressTargets(const layout::Area*, int, const layout::Area*)
{
}

bool keyHeld(SDLKey key)
{
    return SDL_GetKeyState(nullptr)[key] == 1;
}

Uint8 surfaceAlpha(const SDL_Surface* picture)
{
    return picture->format->alpha;
}

int waitEvent(SDL_Event* event)
{
    for (;;) {
        const int got = waitForSdl(event);
        if (!got || !event)
            return got;
        // F11 belongs to the window, not to the game: a name being typed must not get it.
        if (isFullscreenKey(*event)) {
            if (event->type == SDL_KEYDOWN && shown.picture)
                toggleFullscreen();
            continue;
        }
        // A window uncovered again: its pixels still hold the enlarged picture, only the display lost it.
        if (event->type == SDL_VIDEOEXPOSE && shown.window)
            showCanvas(wholeWindow());
        toPictureCoordinates(*event);
        return got;
    }
}

// A desktop's files last as they are written.
void settingsWritten()
{
}
