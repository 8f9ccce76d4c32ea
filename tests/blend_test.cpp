// The fades' blend gives the very colours SDL's blit gives, in every case it takes over and every case it leaves.
#include "app/blend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The generator restarts from the seed, so equal size, depth and seed give equal bytes. Neither
// format has an alpha mask: 32 bits hold eight per colour with one byte unused, 16 bits hold
// 5-6-5.
Surface noise(int w, int h, int bits, unsigned seed)
{
    Surface s(bits == 32 ? SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0x00ff00, 0x0000ff, 0)
                         : SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xf800, 0x07e0, 0x001f, 0),
              SDL_FreeSurface);
    std::srand(seed);
    Uint8* p = static_cast<Uint8*>(s->pixels);
    // Counting by pitch instead of width also fills any padding at the row ends and the unused
    // fourth byte of 32-bit pixels, which is why the comparison has to mask.
    for (int i = 0; i < s->pitch * h; ++i)
        p[i] = Uint8(std::rand());
    return s;
}

// Converting a surface to its own format yields an independent one with the same pixels, so both
// blits can start from an identical background.
Surface copyOf(SDL_Surface* s)
{
    return Surface(SDL_ConvertSurface(s, s->format, SDL_SWSURFACE), SDL_FreeSurface);
}

Uint32 pixel(SDL_Surface* s, int x, int y)
{
    const Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    return s->format->BytesPerPixel == 4 ? *reinterpret_cast<const Uint32*>(p) : *reinterpret_cast<const Uint16*>(p);
}

// The colours of every pixel; a 32-bit screen's fourth byte is padding, which SDL sets and nothing shows.
bool sameColours(SDL_Surface* a, SDL_Surface* b)
{
    // The masks and the size come from the first surface alone, so both must share one format and
    // the second must be at least as large.
    const Uint32 colours = a->format->Rmask | a->format->Gmask | a->format->Bmask;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if ((pixel(a, x, y) & colours) != (pixel(b, x, y) & colours))
                return false;
    return true;
}

struct Case {
    const char* name;
    int alpha;
    int screenBits;
    SDL_Rect from, to; /* from.w == 0: the whole picture */
    bool colourKey;
};

} // namespace

TEST(Blend, GivesSdlsColours)
{
    const Case cases[] = {
        {"the fades: 50 over the whole screen", 50, 32, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"faint", 1, 32, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"strong", 254, 32, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"just below half", 127, 32, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"half, SDL's own loop", 128, 32, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"opaque, a copy", 255, 32, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"a part onto a part", 50, 32, {5, 7, 20, 11}, {30, 2, 0, 0}, false},
        {"partly off the screen, clipped by SDL", 50, 32, {0, 0, 0, 0}, {50, -3, 0, 0}, false},
        {"a part beyond the picture, clipped by SDL", 50, 32, {40, 30, 40, 30}, {0, 0, 0, 0}, false},
        {"a 16-bit screen", 50, 16, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"a colour key", 50, 32, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        Surface picture = noise(64, 48, c.screenBits, 1);
        Surface expected = noise(64, 48, c.screenBits, 2);
        Surface got = copyOf(expected.get());
        SDL_SetAlpha(picture.get(), SDL_SRCALPHA, Uint8(c.alpha));
        if (c.colourKey)
            SDL_SetColorKey(picture.get(), SDL_SRCCOLORKEY, 0);
        // SDL writes the clipped rectangle back into the target one, so each blit needs its own
        // copies. For the 64 x 48 picture at (50, -3), x stays 50, y becomes 0 and the size
        // shrinks to 14 x 45.
        SDL_Rect from = c.from, to = c.to;
        SDL_Rect fromSdl = c.from, toSdl = c.to;
        SDL_Rect* part = c.from.w ? &from : nullptr;
        SDL_Rect* partSdl = c.from.w ? &fromSdl : nullptr;
        // Return value, colours and the written-back rectangle must all agree. A null part stands
        // for the whole picture.
        EXPECT_EQ(blendBlit(picture.get(), part, got.get(), &to), SDL_UpperBlit(picture.get(), partSdl, expected.get(), &toSdl)) << c.name;
        EXPECT_TRUE(sameColours(got.get(), expected.get())) << c.name;
        EXPECT_TRUE(to.x == toSdl.x && to.y == toSdl.y && to.w == toSdl.w && to.h == toSdl.h) << c.name;
    }
}
