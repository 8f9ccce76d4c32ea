// The loader: solid pictures converted for a 32-bit screen get the very pixels SDL_DisplayFormat gives,
// whatever order their channels come in and wherever their memory comes from; tunes load from memory, and
// damaged ones are refused.
#include "core/laden.h"
#include "core/pixelblock.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct Layout {
    const char* name;
    int bits;
    Uint32 r, g, b, a;
    bool widened; /* by the loader's own loop, into a block when it has one; else converted by SDL */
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

} // namespace

TEST(Laden, SolidPicturesOnA32BitScreenGetSdlsPixels)
{
    DummyScreen display;
    ASSERT_NE(SDL_SetVideoMode(640, 480, 32, SDL_SWSURFACE), nullptr);
    const Layout layouts[] = {
        {"24-bit RGB in memory order", 24, 0x0000ff, 0x00ff00, 0xff0000, 0, true},
        {"24-bit BGR", 24, 0xff0000, 0x00ff00, 0x0000ff, 0, true},
        {"32-bit RGBA, solid", 32, 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000, true},
        {"32-bit like the screen", 32, 0xff0000, 0x00ff00, 0x0000ff, 0, false},
        {"16-bit", 16, 0xf800, 0x07e0, 0x001f, 0, false},
    };
    PixelBlock roomy(1 << 20), tooSmall(64);
    const struct {
        const char* name;
        PixelBlock* keep;
    } places[] = {{"SDL's memory", nullptr}, {"a block", &roomy}, {"a block without room", &tooSmall}};
    for (const Layout& l : layouts) {
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(l.name) + " into " + place.name);
            SDL_Surface* picture = noise(l);
            SDL_Surface* expected = SDL_DisplayFormat(picture);
            SDL_Surface* converted = inScreenFormat(picture, place.keep);
            ASSERT_NE(converted, nullptr);
            ASSERT_NE(converted, picture);
            EXPECT_EQ(converted->format->BitsPerPixel, 32);
            EXPECT_EQ(converted->format->Amask, 0u);
            EXPECT_EQ(converted->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY), 0u);
            const bool inBlock = place.keep == &roomy && l.widened;
            EXPECT_EQ((converted->flags & SDL_PREALLOC) != 0, inBlock) << "pixels from the block";
            int differing = 0;
            for (int y = 0; y < expected->h; ++y)
                differing += std::memcmp(static_cast<Uint8*>(converted->pixels) + y * converted->pitch,
                                         static_cast<Uint8*>(expected->pixels) + y * expected->pitch,
                                         size_t(4 * expected->w)) != 0;
            EXPECT_EQ(differing, 0);
            SDL_FreeSurface(expected);
            SDL_FreeSurface(converted);
        }
    }
}

TEST(Laden, ABlockHandsOutAlignedPiecesUntilItIsFull)
{
    PixelBlock block(4096);
    Uint8* first = static_cast<Uint8*>(block.take(1));
    Uint8* second = static_cast<Uint8*>(block.take(100));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % 64, 0u);
    EXPECT_EQ(second, first + 64) << "the next piece, aligned";
    EXPECT_EQ(block.take(4096), nullptr) << "more than is left";
    EXPECT_EQ(block.take(size_t(-1)), nullptr) << "a size that overflows when rounded";
    Uint8* last = static_cast<Uint8*>(block.take(4096 - 64 - 128));
    ASSERT_NE(last, nullptr) << "what is left still fits after a refusal";
    EXPECT_EQ(last, second + 128);
    std::memset(first, 1, 4096);  // the whole block is there to be written
    EXPECT_EQ(block.take(1), nullptr);
}

TEST(Laden, TunesLoadFromTheirFilesAndDamagedOnesAreRefused)
{
    DummyScreen display;
    WorkDir dir(true);
    const std::vector<unsigned char> xm = readFile("sounds/track1.xm");
    writeFile("empty.xm", {});
    writeFile("head.xm", std::vector<unsigned char>(xm.begin(), xm.begin() + 60));
    writeFile("noise.mod", std::vector<unsigned char>(5000, 0x5a));
    ASSERT_EQ(mkdir("folder.xm", 0755), 0);
    const struct {
        const char* path;
        bool loads;
    } cases[] = {
        {"sounds/track1.xm", true}, {"sounds/track2.mod", true}, {"missing.xm", false},
        {"empty.xm", false},        {"head.xm", false},          {"noise.mod", false},
        {"folder.xm", false},
    };
    for (const auto& c : cases) {
        Mix_Music* music = loadMusic(c.path);
        EXPECT_EQ(music != nullptr, c.loads) << c.path;
        Mix_FreeMusic(music);
    }
}
