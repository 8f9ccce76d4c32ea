// Blits and fills on 32-bit pictures in memory, as SDL 1.2 clips and blends them.
#include "core/memoryblit.h"

#include <algorithm>

namespace {

Uint32* pixelAt(SDL_Surface* s, int x, int y)
{
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
}

// SDL 1.2's blend of one pixel over another by alpha (1 to 254), two channels at a time; the top byte (alpha
// or nothing) comes from the destination.
Uint32 blend(Uint32 s, Uint32 d, Uint32 alpha, Uint32 keep)
{
    Uint32 s1 = s & 0xff00ff;
    Uint32 d1 = d & 0xff00ff;
    d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
    Uint32 s2 = s & 0xff00;
    Uint32 d2 = d & 0xff00;
    d2 = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00;
    return d1 | d2 | (d & keep);
}

// SDL 1.2's own loop for a surface alpha of one half: the mean of each channel, rounded down.
Uint32 half(Uint32 s, Uint32 d, Uint32 keep)
{
    return ((((s & 0x00fefefe) + (d & 0x00fefefe)) >> 1) + (s & d & 0x00010101)) | (d & keep);
}

} // namespace

int blitInMemory(SDL_Surface* src, SDL_Rect* from, SDL_Surface* dst, SDL_Rect* to, Uint8 surfaceAlpha)
{
    if (!src || !dst || !src->pixels || !dst->pixels)
        return -1;
    SDL_Rect whole = {0, 0, 0, 0};
    if (!to)
        to = &whole;
    // The source rectangle within the source, moving the destination with its clipped left and top.
    int sx = 0;
    int sy = 0;
    int w = src->w;
    int h = src->h;
    if (from) {
        sx = from->x;
        sy = from->y;
        w = from->w;
        h = from->h;
        if (sx < 0) {
            w += sx;
            to->x = Sint16(to->x - sx);
            sx = 0;
        }
        if (sy < 0) {
            h += sy;
            to->y = Sint16(to->y - sy);
            sy = 0;
        }
        w = std::min(w, src->w - sx);
        h = std::min(h, src->h - sy);
    }
    // Then within the destination.
    int dx = to->x;
    int dy = to->y;
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    w = std::min(w, dst->w - dx);
    h = std::min(h, dst->h - dy);
    if (w <= 0 || h <= 0) {
        to->w = 0;
        to->h = 0;
        return 0;
    }
    *to = SDL_Rect{Sint16(dx), Sint16(dy), Uint16(w), Uint16(h)};

    const Uint32 srcAlpha = src->format->Amask;
    const Uint32 keep = dst->format->Amask;
    // From the mask: emscripten's SDL fills in the masks of its surfaces but not their shifts.
    const int shift = srcAlpha ? __builtin_ctz(srcAlpha) : 0;
    for (int y = 0; y < h; ++y) {
        const Uint32* s = pixelAt(src, sx, sy + y);
        Uint32* d = pixelAt(dst, dx, dy + y);
        for (int x = 0; x < w; ++x) {
            const Uint32 pixelAlpha = srcAlpha ? (s[x] & srcAlpha) >> shift : 255;
            // A picture's own alpha and its surface alpha together, as a canvas draws them; either alone is
            // SDL's.
            const Uint32 alpha = pixelAlpha == 255 ? surfaceAlpha : surfaceAlpha == 255 ? pixelAlpha
                                                                    : pixelAlpha * surfaceAlpha / 255;
            if (alpha == 255)
                d[x] = (s[x] & ~keep) | (d[x] & keep);
            else if (alpha == 128 && pixelAlpha == 255)
                d[x] = half(s[x], d[x], keep);
            else if (alpha != 0)
                d[x] = blend(s[x], d[x], alpha, keep);
        }
    }
    return 0;
}

int fillInMemory(SDL_Surface* dst, SDL_Rect* r, Uint32 colour)
{
    if (!dst || !dst->pixels)
        return -1;
    SDL_Rect whole = {0, 0, Uint16(dst->w), Uint16(dst->h)};
    if (!r)
        r = &whole;
    const int x0 = std::max(0, int(r->x));
    const int y0 = std::max(0, int(r->y));
    const int x1 = std::min(dst->w, r->x + r->w);
    const int y1 = std::min(dst->h, r->y + r->h);
    if (x1 <= x0 || y1 <= y0) {
        r->w = 0;
        r->h = 0;
        return 0;
    }
    *r = SDL_Rect{Sint16(x0), Sint16(y0), Uint16(x1 - x0), Uint16(y1 - y0)};
    for (int y = y0; y < y1; ++y)
        std::fill(pixelAt(dst, x0, y), pixelAt(dst, x1, y), colour);
    return 0;
}
