// The blits and fills in memory clip as SDL's do and blend to SDL's colours, checked against SDL itself.
#include "core/memoryblit.h"
#include "app/plattform_desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A 32-bit picture of random pixels, with an alpha channel or without one (a screen's layout).
Surface noise(int w, int h, bool alphaChannel, unsigned seed)
{
    Surface s(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0x00ff00, 0x0000ff, alphaChannel ? 0xff000000 : 0),
              SDL_FreeSurface);
    std::srand(seed);
    Uint32* p = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < s->pitch / 4 * h; ++i) {
        Uint32 v = Uint32(std::rand()) ^ (Uint32(std::rand()) << 16);
        // The alphas that take their own ways through SDL's loops, among others.
        const Uint32 alphas[] = {0, 255, 128, 1, 254, v >> 24};
        p[i] = (v & 0xffffff) | (alphas[i % 6] << 24);
    }
    return s;
}

Surface copyOf(SDL_Surface* s)
{
    return Surface(SDL_ConvertSurface(s, s->format, SDL_SWSURFACE), SDL_FreeSurface);
}

// The largest difference of a colour channel between two pictures of the same size; alpha (or padding) aside.
int largestDifference(SDL_Surface* a, SDL_Surface* b)
{
    int most = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint32 p = static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x];
            Uint32 q = static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x];
            for (int shift = 0; shift < 24; shift += 8)
                most = std::max(most, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        }
    return most;
}

std::string text(const SDL_Rect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

struct Case {
    const char* what;
    bool alphaChannel;    // the picture's own alpha, per pixel
    Uint8 surfaceAlpha;   // 255: none
    SDL_Rect from;        // w 0: the whole picture
    SDL_Rect to;
};

// The blends are SDL 1.2's own integer steps; SDL2 under sdl12-compat rounds its blends apart from them by up
// to two, as the browser tests allow for its pictures.
int rounding()
{
    return onSdl12Compat() ? 2 : 0;
}

TEST(MemoryBlit, DrawsAndClipsAsSdlDoes)
{
    const Case cases[] = {
        {"an opaque picture, whole", false, 255, {0, 0, 0, 0}, {10, 7, 0, 0}},
        {"a picture's own alpha, whole", true, 255, {0, 0, 0, 0}, {3, 4, 0, 0}},
        {"a surface alpha", false, 50, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"a surface alpha of one half", false, 128, {0, 0, 0, 0}, {5, 5, 0, 0}},
        {"a part of the picture", true, 255, {4, 6, 20, 9}, {30, 2, 0, 0}},
        {"a part reaching beyond the picture's left and top", true, 255, {-5, -3, 20, 20}, {12, 12, 0, 0}},
        {"a part reaching beyond its right and bottom", false, 255, {30, 20, 30, 30}, {0, 0, 0, 0}},
        {"onto the target's left and top edge", true, 255, {0, 0, 0, 0}, {-9, -4, 0, 0}},
        {"over the target's right and bottom edge", false, 50, {0, 0, 0, 0}, {50, 30, 0, 0}},
        {"wholly beside the target", true, 255, {0, 0, 0, 0}, {70, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface picture = noise(40, 32, c.alphaChannel, 7);
        if (c.surfaceAlpha != 255)
            SDL_SetAlpha(picture.get(), SDL_SRCALPHA, c.surfaceAlpha);
        Surface ours = noise(64, 48, false, 11);
        Surface sdls = copyOf(ours.get());
        SDL_Rect from1 = c.from, from2 = c.from, to1 = c.to, to2 = c.to;
        SDL_Rect* from = c.from.w ? &from1 : nullptr;
        ASSERT_EQ(blitInMemory(picture.get(), from, ours.get(), &to1, c.surfaceAlpha), 0);
        SDL_UpperBlit(picture.get(), c.from.w ? &from2 : nullptr, sdls.get(), &to2);
        EXPECT_EQ(text(to1), text(to2));
        EXPECT_LE(largestDifference(ours.get(), sdls.get()), rounding());
    }
}

TEST(MemoryBlit, FillsAsSdlDoes)
{
    const SDL_Rect rects[] = {{5, 6, 10, 4}, {-3, -2, 10, 10}, {60, 40, 10, 10}, {70, 50, 4, 4}};
    for (const SDL_Rect& r : rects) {
        SCOPED_TRACE(text(r));
        Surface ours = noise(64, 48, false, 3);
        Surface sdls = copyOf(ours.get());
        SDL_Rect r1 = r, r2 = r;
        ASSERT_EQ(fillInMemory(ours.get(), &r1, 0x123456), 0);
        SDL_FillRect(sdls.get(), &r2, 0x123456);
        EXPECT_EQ(text(r1), text(r2));
        EXPECT_EQ(largestDifference(ours.get(), sdls.get()), 0);
    }
    Surface ours = noise(8, 8, false, 3);
    ASSERT_EQ(fillInMemory(ours.get(), nullptr, 0x00ff00), 0);
    EXPECT_EQ(static_cast<Uint32*>(ours->pixels)[63] & 0xffffff, 0x00ff00u);
}

TEST(MemoryBlit, MissingSurfacesAreRefused)
{
    Surface s = noise(4, 4, false, 1);
    SDL_Rect r = {0, 0, 4, 4};
    EXPECT_EQ(blitInMemory(nullptr, nullptr, s.get(), &r, 255), -1);
    EXPECT_EQ(blitInMemory(s.get(), nullptr, nullptr, &r, 255), -1);
    EXPECT_EQ(fillInMemory(nullptr, &r, 0), -1);
}

} // namespace
