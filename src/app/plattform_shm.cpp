// The window's pixels in an image shared with the X server, which X copies into the window rectangle by
// rectangle: how the desktop shows the window on sdl12-compat on X.
#include "app/plattform_shm.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <cstdlib>
#include <sys/shm.h>

namespace {

// sdl12-compat shows every update by converting all of the window's pixels twice inside SDL2, into its
// texture and from there into the window: showing a rectangle cost as much as showing the whole window, and
// an enlarged window four times as much as the picture itself. On X the window's pixels therefore go into an
// image shared with the X server instead, and X copies just the changed rectangle into the window. SDL then
// never draws in the window after opening it, since nothing updates its own surface. Only where the image
// has the window's own pixels (32 bits, the same colours and byte order, and a depth of 24, so that no byte of
// the game's pixels is taken for the window's transparency) and X shares memory with the game;
// anywhere else SDL shows the window.
struct SharedImage {
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    XShmSegmentInfo segment = {};
    XImage* image = nullptr;
    SDL_Surface* canvas = nullptr; /* over the image's pixels */
};

SharedImage shared;

void freeSharedImage()
{
    SDL_FreeSurface(shared.canvas);
    if (shared.segment.shmaddr) {
        XShmDetach(shared.display, &shared.segment);
        // The server lets go of the segment before the game does.
        XSync(shared.display, False);
        shmdt(shared.segment.shmaddr);
    }
    if (shared.image) {
        shared.image->data = nullptr; /* the segment's, gone above */
        XDestroyImage(shared.image);
    }
    if (shared.gc)
        XFreeGC(shared.display, shared.gc);
    shared = SharedImage{};
}

// Registered with the first image, after the game's atexit(SDL_Quit), so in the game it runs before SDL_Quit.
// Where SDL has quit already (the tests start SDL again and again), the connection is gone and so is the
// image with it.
void freeAtExit()
{
    if (shared.display && SDL_WasInit(SDL_INIT_VIDEO))
        freeSharedImage();
}

bool attachFailed = false;

int noteAttachFailure(Display*, XErrorEvent*)
{
    attachFailed = true;
    return 0;
}

// Shares the segment with the server; false where the server cannot (a display on another machine). The
// error handler before (SDL's) is back when this returns.
bool attach(Display* display, XShmSegmentInfo& segment)
{
    attachFailed = false;
    XErrorHandler before = XSetErrorHandler(noteAttachFailure);
    XShmAttach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(before);
    return !attachFailed;
}

bool sameAsHost(const XImage* image)
{
    return image->byte_order == (SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst);
}

// Has X show rectangle r of the image in the window.
void show(const SDL_Rect& r)
{
    XShmPutImage(shared.display, shared.window, shared.gc, shared.image, r.x, r.y, r.x, r.y, r.w, r.h, False);
    // Until the server has copied the rectangle, the next change to the image could show with it.
    XSync(shared.display, False);
}

// The image for the window, or nullptr; shared holds what there is of it either way.
SDL_Surface* makeSharedImage(Display* display, Window xWindow, SDL_Surface* window)
{
    const SDL_PixelFormat* format = window->format;
    XWindowAttributes attributes;
    if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, xWindow, &attributes) ||
        format->BytesPerPixel != 4 || attributes.depth != 24 || attributes.visual->red_mask != format->Rmask ||
        attributes.visual->green_mask != format->Gmask || attributes.visual->blue_mask != format->Bmask)
        return nullptr;
    shared.display = display;
    shared.window = xWindow;
    shared.image = XShmCreateImage(display, attributes.visual, unsigned(attributes.depth), ZPixmap, nullptr,
                                   &shared.segment, unsigned(window->w), unsigned(window->h));
    if (!shared.image || shared.image->bits_per_pixel != 32 || !sameAsHost(shared.image))
        return nullptr;
    shared.segment.shmid = shmget(IPC_PRIVATE, size_t(shared.image->bytes_per_line) * size_t(shared.image->height),
                                  IPC_CREAT | 0600);
    if (shared.segment.shmid < 0)
        return nullptr;
    void* pixels = shmat(shared.segment.shmid, nullptr, 0);
    bool attached = false;
    if (pixels != reinterpret_cast<void*>(-1)) {
        shared.segment.shmaddr = shared.image->data = static_cast<char*>(pixels);
        shared.segment.readOnly = False;
        attached = attach(display, shared.segment);
    }
    // Marked for removal now that both sides hold it (or one failed): it goes when the last lets go.
    shmctl(shared.segment.shmid, IPC_RMID, nullptr);
    if (!attached) {
        // Not the server's to let go of: freeSharedImage would ask it to.
        if (shared.segment.shmaddr)
            shmdt(shared.segment.shmaddr);
        shared.segment.shmaddr = nullptr;
        return nullptr;
    }
    shared.gc = XCreateGC(display, shared.window, 0, nullptr);
    shared.canvas = SDL_CreateRGBSurfaceFrom(shared.image->data, window->w, window->h, 32,
                                             shared.image->bytes_per_line, format->Rmask, format->Gmask,
                                             format->Bmask, 0);
    return shared.canvas;
}

} // namespace

Canvas sharedImage(Display* display, Window xWindow, SDL_Surface* window)
{
    if (shared.display)
        freeSharedImage();
    if (!display)
        return Canvas{};
    if (!makeSharedImage(display, xWindow, window)) {
        freeSharedImage();
        return Canvas{};
    }
    static const bool freedAtExit = std::atexit(freeAtExit) == 0;
    (void)freedAtExit;
    return Canvas{shared.canvas, show};
}
