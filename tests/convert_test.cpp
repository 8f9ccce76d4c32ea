// Converting pictures: solid pictures, widened for a 32-bit screen by the game's own loop or converted by SDL,
// get the very pixels SDL_DisplayFormat gives, whatever order their channels and their bytes come in.
#include "core/convert.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Layout {
    const char* name;
    int bits;
    Uint32 r, g, b, a;
};

SDL_Surface* noise(const Layout& l)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 37, 23, l.bits, l.r, l.g, l.b, l.a);
    std::srand(7);
    Uint8* p = static_cast<Uint8*>(s->pixels);
    for (int i = 0; i < s->pitch * s->h; ++i)
        p[i] = Uint8(std::rand());
    if (l.a)  // solid: an alpha channel that lets nothing through
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                reinterpret_cast<Uint32*>(p + y * s->pitch)[x] |= l.a;
    return s;
}

// The solid pictures' layouts: the first three and the last are widened by the game's own loop, the others
// converted by SDL.
const Layout pictureLayouts[] = {
    {"24-bit RGB in memory order", 24, 0x0000ff, 0x00ff00, 0xff0000, 0},
    {"24-bit BGR", 24, 0xff0000, 0x00ff00, 0x0000ff, 0},
    {"32-bit RGBA, solid", 32, 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000},
    {"32-bit like the screen", 32, 0xff0000, 0x00ff00, 0x0000ff, 0},
    {"16-bit", 16, 0xf800, 0x07e0, 0x001f, 0},
    {"32-bit RGBA as a big-endian host has it, solid", 32, 0xff000000, 0x00ff0000, 0x0000ff00, 0x000000ff},
};

} // namespace

// On a 16-bit screen every solid picture is SDL's to convert; on a 32-bit one only some are.
TEST(Convert, SolidPicturesGetSdlsPixelsOnEitherScreen)
{
    for (int depth : {32, 16}) {
        DummyScreen display(depth);
        for (const Layout& l : pictureLayouts) {
            SCOPED_TRACE(std::string(l.name) + " onto " + std::to_string(depth) + " bits");
            SDL_Surface* picture = noise(l);
            SDL_Surface* expected = SDL_DisplayFormat(picture);
            SDL_Surface* converted = inScreenFormat(picture);
            ASSERT_NE(converted, nullptr);
            ASSERT_NE(converted, picture);
            EXPECT_EQ(converted->format->BitsPerPixel, depth);
            EXPECT_EQ(converted->format->Amask, 0u);
            EXPECT_EQ(converted->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY), 0u);
            int differing = 0;
            for (int y = 0; y < expected->h; ++y)
                differing += std::memcmp(static_cast<Uint8*>(converted->pixels) + y * converted->pitch,
                                         static_cast<Uint8*>(expected->pixels) + y * expected->pitch,
                                         size_t(depth / 8 * expected->w)) != 0;
            EXPECT_EQ(differing, 0);
            SDL_FreeSurface(expected);
            SDL_FreeSurface(converted);
        }
    }
}

// A big-endian host reads a pixel's bytes the other way round. This little-endian one builds the same pixels
// by turning each pixel's bytes around, and lets SDL convert them: the row must come out as SDL's in both
// orders, onto screens of either channel order, little- or big-endian style.
TEST(Convert, RowsWidenAsSdlConvertsThemInEitherByteOrder)
{
    const Layout pictures[] = {
        {"24-bit, red the lowest byte", 24, 0x0000ff, 0x00ff00, 0xff0000, 0},
        {"24-bit, red the highest byte", 24, 0xff0000, 0x00ff00, 0x0000ff, 0},
        {"24-bit, green the lowest byte", 24, 0xff0000, 0x0000ff, 0x00ff00, 0},
        {"32-bit, alpha the highest byte", 32, 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000},
        {"32-bit, alpha the lowest byte", 32, 0xff000000, 0x00ff0000, 0x0000ff00, 0x000000ff},
        {"32-bit, alpha above red", 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000},
    };
    const Layout screens[] = {
        {"XRGB", 32, 0xff0000, 0x00ff00, 0x0000ff, 0},
        {"XBGR", 32, 0x0000ff, 0x00ff00, 0xff0000, 0},
        {"RGBX", 32, 0xff000000, 0x00ff0000, 0x0000ff00, 0},
        {"BGRX", 32, 0x0000ff00, 0x00ff0000, 0xff000000, 0},
    };
    const struct {
        const char* name;
        int order;
    } orders[] = {{"little-endian", SDL_LIL_ENDIAN}, {"big-endian", SDL_BIG_ENDIAN}};
    ASSERT_EQ(SDL_BYTEORDER, SDL_LIL_ENDIAN) << "the big-endian pixels are built by turning bytes around";
    const int width = 29;

    for (const Layout& p : pictures) {
        for (const Layout& s : screens) {
            for (const auto& o : orders) {
                SCOPED_TRACE(std::string(p.name) + " onto " + s.name + ", " + o.name);
                const int bytes = p.bits / 8;
                std::srand(11);
                std::vector<Uint8> row(size_t(bytes * width));
                for (Uint8& byte : row)
                    byte = Uint8(std::rand());

                // The same pixels as this host stores them, for SDL.
                SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, width, 1, p.bits, p.r, p.g, p.b, p.a);
                SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, s.r, s.g, s.b, 0);
                ASSERT_NE(picture, nullptr);
                ASSERT_NE(screen, nullptr);
                Uint8* pixels = static_cast<Uint8*>(picture->pixels);
                for (int x = 0; x < width; ++x)
                    for (int k = 0; k < bytes; ++k)
                        pixels[bytes * x + k] =
                            row[size_t(bytes * x + (o.order == SDL_LIL_ENDIAN ? k : bytes - 1 - k))];
                SDL_Surface* expected = SDL_ConvertSurface(picture, screen->format, SDL_SWSURFACE);
                ASSERT_NE(expected, nullptr);

                std::vector<Uint32> widened(static_cast<size_t>(width));
                widenRow(row.data(), widened.data(), width, *picture->format, *screen->format, o.order);
                EXPECT_EQ(std::memcmp(widened.data(), expected->pixels, 4 * size_t(width)), 0);

                SDL_FreeSurface(expected);
                SDL_FreeSurface(screen);
                SDL_FreeSurface(picture);
            }
        }
    }
}
