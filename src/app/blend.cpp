// A faster way for SDL's blend of a whole picture with its surface alpha onto a 32-bit screen.
#include "app/blend.h"
#include "core/draw.h"
#include "app/plattform.h"

namespace {

// Both of 8-bit colours in the same places, and the screen without an alpha channel.
bool sameRgb(const SDL_PixelFormat* picture, const SDL_PixelFormat* screen)
{
    return picture->BytesPerPixel == 4 && screen->BytesPerPixel == 4 && picture->Rmask == screen->Rmask &&
           picture->Gmask == screen->Gmask && picture->Bmask == screen->Bmask && screen->Amask == 0 &&
           (picture->Rmask | picture->Gmask | picture->Bmask) == 0xffffff;
}

// SDL blends with its own loop for opaque, half and other alphas; only the last is done here, and only on
// pixels in memory without an alpha channel: a surface in the browser is a canvas with one, and its alpha
// is SDL's to know (the platform's surfaceAlpha says opaque), so there SDL blends every picture.
bool blendsHere(const SDL_Surface* picture, Uint8 alpha, const SDL_Surface* screen)
{
    const SDL_PixelFormat* f = picture->format;
    return (picture->flags & SDL_SRCALPHA) && !(picture->flags & SDL_SRCCOLORKEY) && f->Amask == 0 &&
           alpha != SDL_ALPHA_OPAQUE && alpha != 128 && sameRgb(f, screen->format);
}

bool within(const SDL_Rect& r, int left, int top, int right, int bottom)
{
    return r.x >= left && r.y >= top && r.x + r.w <= right && r.y + r.h <= bottom;
}

// SDL's arithmetic, d + floor((s - d) * alpha / 256) for each colour, equals (d * (256 - alpha) + s * alpha) / 256,
// which never leaves 16 bits: a loop over the bytes that the compiler turns into eight colours at a time. The
// screen's fourth byte is padding that nothing shows; it is blended like the rest. Kept out of blendBlit: inlined
// there, the loop shared its registers with the blit's own values and took four more instructions for every
// four pixels.
[[gnu::noinline]] void blendRow(const Uint8* from, Uint8* to, int width, Uint16 alpha)
{
    const Uint16 kept = Uint16(256 - alpha);
    const int bytes = 4 * width;
    for (int i = 0; i < bytes; ++i)
        to[i] = Uint8(Uint16(Uint16(to[i] * kept) + Uint16(from[i] * alpha)) >> 8);
}

} // namespace

int blendBlit(SDL_Surface* picture, SDL_Rect* from, SDL_Surface* screen, SDL_Rect* to)
{
    const Uint8 alpha = picture ? surfaceAlpha(picture) : SDL_ALPHA_OPAQUE;
    if (!picture || !screen || !blendsHere(picture, alpha, screen))
        return blit(picture, from, screen, to);
    SDL_Rect part = from ? *from : SDL_Rect{0, 0, Uint16(picture->w), Uint16(picture->h)};
    SDL_Rect place = {Sint16(to ? to->x : 0), Sint16(to ? to->y : 0), part.w, part.h};
    const SDL_Rect& clip = screen->clip_rect;
    // Anything SDL would have to clip goes to SDL.
    if (!within(part, 0, 0, picture->w, picture->h) || !within(place, clip.x, clip.y, clip.x + clip.w, clip.y + clip.h))
        return blit(picture, from, screen, to);
    if (to)
        *to = place;
    if (SDL_LockSurface(screen) != 0)
        return -1;
    if (SDL_LockSurface(picture) != 0) {
        SDL_UnlockSurface(screen);
        return -1;
    }
    for (int y = 0; y < part.h; ++y) {
        const Uint8* source = static_cast<const Uint8*>(picture->pixels) + (part.y + y) * picture->pitch + part.x * 4;
        Uint8* target = static_cast<Uint8*>(screen->pixels) + (place.y + y) * screen->pitch + place.x * 4;
        blendRow(source, target, part.w, alpha);
    }
    SDL_UnlockSurface(picture);
    SDL_UnlockSurface(screen);
    return 0;
}
