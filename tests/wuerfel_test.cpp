// The die: clamping to the tray, its picture for each value, what it does when a picture is missing, drawing.
#include "depths.h"
#include "field_media.h"
#include "standins.h"
#include "seam.h"
#include "support.h"
#include "core/convert.h"
#include "field/wuerfel.h"

#include "SDL_image.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the clamping table. The rows together pin the range: x ends within 325 to 580, y
// within 119 to 410, and imWurf is true from y 223 downwards, judged after clamping.
struct Lage {
    int x, y;          /* asked for */
    int wantX, wantY;  /* where the die ends */
    bool imWurf;
};

// Pictures whose size tells the values apart.
void picturesSizedByValue()
{
    // Value 3 becomes a 23 x 33 picture and value 8 a 28 x 38 one, so getBreite and getHoehe alone
    // reveal which picture a die took over.
    for (unsigned v = 0; v <= 8; ++v)
        StandInPicture(20 + int(v), 30 + int(v), fieldMedia::face(v)).save(fieldMedia::path(v));
}

// The tests that draw a die run at each depth of the game's window.
class WuerfelDrawn : public testing::TestWithParam<int> {};

} // namespace

TEST(Wuerfel, SetPositionClampsToTheTrayAndTellsItsPart)
{
    // The edges are probed from both sides: y 222 and 223 straddle the change of part, (324, 118)
    // and (581, 411) lie one pixel outside opposite corners. Each axis is clamped by itself, so
    // (-40, 300) moves to x 325 but keeps y 300.
    const Lage cases[] = {
        {0, 0, 325, 119, false},      {1000, 1000, 580, 410, true}, {400, 222, 400, 222, false},
        {400, 223, 400, 223, true},   {324, 118, 325, 119, false},  {325, 119, 325, 119, false},
        {580, 410, 580, 410, true},   {581, 411, 580, 410, true},   {400, 100, 400, 119, false},
        {-40, 300, 325, 300, true},   {-5000, -5000, 325, 119, false},
    };
    // One die serves all rows, so its position carries over from row to row until it is set again.
    wuerfel w;
    for (const Lage& c : cases) {
        // Start from the other part, so that imWurf must really be recomputed.
        w.setPosition(400, c.imWurf ? 150 : 400);
        w.setPosition(c.x, c.y);
        EXPECT_EQ(w.getX(), c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(w.getY(), c.wantY) << c.x << "," << c.y;
        EXPECT_EQ(w.imWurf, c.imWurf) << c.x << "," << c.y;
    }
}

TEST(Wuerfel, SetWertLoadsThePictureOfTheValueAnewOnEveryCall)
{
    seam::reset();
    WorkDir dir(false);
    picturesSizedByValue();
    seam::clearLog();
    wuerfel w;
    w.setPosition(400, 300);
    for (unsigned v = 0; v <= 8; ++v) {
        // Emptied every round, because the comparison below wants exactly one entry: a load that
        // succeeds is not repeated.
        seam::clearLog();
        w.setWert(v);
        EXPECT_EQ(seam::logWith("IMG_Load"), std::vector<std::string>{std::string("IMG_Load ") + fieldMedia::path(v)});
        EXPECT_EQ(w.wert, int(v));
        EXPECT_EQ(w.getBreite(), 20 + int(v));
        EXPECT_EQ(w.getHoehe(), 30 + int(v));
        // ASSERT rather than EXPECT, since pixelAt would otherwise read through a null surface.
        ASSERT_NE(w.bild, nullptr);
        EXPECT_TRUE(sameColour(pixelAt(w.bild, 0, 0), fieldMedia::face(v))) << v;
        // A new picture changes the size only, never the place.
        EXPECT_EQ(w.getX(), 400);
        EXPECT_EQ(w.getY(), 300);
    }

    // Setting the value the die already has must still load: two calls with 3 leave two entries,
    // not one.
    seam::clearLog();
    w.setWert(3);
    w.setWert(3);
    EXPECT_EQ(seam::logWith("IMG_Load"), (std::vector<std::string>{"IMG_Load images/w3.png", "IMG_Load images/w3.png"}));
    EXPECT_EQ(w.getBreite(), 23);
    EXPECT_EQ(w.getHoehe(), 33);
}

TEST(Wuerfel, AFirstFailedLoadIsRetriedSilently)
{
    seam::reset();
    WorkDir dir(false);
    picturesSizedByValue();
    seam::clearLog();
    // Only the first attempt fails. The second one succeeds, which explains the two logged loads,
    // the empty output and the width 24 of value 4.
    seam::failLoads("images/w4.png", 1);
    wuerfel w;
    testing::internal::CaptureStdout();
    w.setWert(4);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(seam::logWith("IMG_Load").size(), 2u);
    EXPECT_NE(w.bild, nullptr);
    EXPECT_EQ(w.getBreite(), 24);
}

TEST(Wuerfel, AMissingPicturePrintsItsMessageAndTheDieKeepsWhatItShowed)
{
    const char* messages[] = {"Konnte w1.gif nicht laden\n", "Konnte w1.png nicht laden\n",
                              "Konnte w2.png nicht laden\n", "Konnte w3.png nicht laden\n",
                              "Konnte w4.png nicht laden\n", "Konnte w5.png nicht laden\n",
                              "Konnte w6.png nicht laden\n", "Konnte becher.png nicht laden\n",
                              "Konnte becher1.png nicht laden\n"};
    seam::reset();
    WorkDir dir(false);
    picturesSizedByValue();
    for (unsigned v = 0; v <= 8; ++v) {
        // Lifts the failure set in the round before. Without it, round 6 could not load its
        // previous value 5, whose picture round 5 had made fail.
        seam::reset();
        wuerfel w;
        // The earlier value must differ from v, or a kept picture could not be told from a new
        // one. In round 2 the die ends with wert 2 but still measures 25 x 35, the size of value
        // 5.
        unsigned previous = v == 5 ? 6 : 5;
        w.setWert(previous);
        // The pointer is compared later, so the die has to keep the very same surface, not an
        // equal copy.
        SDL_Surface* before = w.bild;
        seam::failLoads(fieldMedia::path(v));
        seam::clearLog();
        testing::internal::CaptureStdout();
        w.setWert(v);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), messages[v]);
        EXPECT_EQ(seam::logWith("IMG_Load").size(), 2u);
        EXPECT_EQ(w.wert, int(v));
        EXPECT_EQ(w.bild, before);
        EXPECT_EQ(w.getBreite(), 20 + int(previous));
        EXPECT_EQ(w.getHoehe(), 30 + int(previous));
    }
}

// No picture is written to the working directory here, so both the load and its retry fail and
// bild stays null. The sizes expected are then the die's own defaults, 36 x 36 for a value and 68
// x 82 for the cup.
TEST_P(WuerfelDrawn, ADieThatNeverHadAPictureDrawsNothingButKeepsItsDesignedSize)
{
    seam::reset();
    WorkDir dir(false);
    DummyScreen display(GetParam());
    // A colour other than black, so that a black patch drawn by mistake would show.
    fill(display.screen, 10, 20, 30);
    wuerfel w;
    w.setPosition(400, 300);
    testing::internal::CaptureStdout();
    w.setWert(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Konnte w2.png nicht laden\n");
    EXPECT_EQ(w.bild, nullptr);
    EXPECT_EQ(w.getBreite(), 36);
    EXPECT_EQ(w.getHoehe(), 36);
    w.zeichne(display.screen);
    EXPECT_TRUE(sameColour(pixelAt(display.screen, 400, 300), Rgb{10, 20, 30}));

    // The cup stays clickable where it would stand.
    wuerfel cup;
    testing::internal::CaptureStdout();
    cup.setWert(7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Konnte becher.png nicht laden\n");
    EXPECT_EQ(cup.getBreite(), 68);
    EXPECT_EQ(cup.getHoehe(), 82);
}

TEST_P(WuerfelDrawn, ZeichneBlitsThePictureAtItsPlaceAndUpdatesNothing)
{
    seam::reset();
    WorkDir dir(false);
    fieldMedia::saveDice();
    DummyScreen display(GetParam());
    seam::clearLog();
    wuerfel w;
    w.setWert(3);
    w.setPosition(400, 300);
    w.zeichne(display.screen);

    Rgb three = fieldMedia::face(3);
    // A 30 x 30 picture at (400, 300) covers x 400 to 429 and y 300 to 329. The checks take its
    // first and last pixel, then the neighbours just outside on the right, below and on the left.
    EXPECT_TRUE(sameColour(pixelAt(display.screen, 400, 300), three));
    EXPECT_TRUE(sameColour(pixelAt(display.screen, 429, 329), three));
    EXPECT_TRUE(sameColour(pixelAt(display.screen, 430, 329), Rgb{0, 0, 0}));
    EXPECT_TRUE(sameColour(pixelAt(display.screen, 400, 330), Rgb{0, 0, 0}));
    EXPECT_TRUE(sameColour(pixelAt(display.screen, 399, 300), Rgb{0, 0, 0}));
    EXPECT_EQ(w.zielRect.x, 400);
    EXPECT_EQ(w.zielRect.y, 300);
    EXPECT_EQ(w.zielRect.w, 30);
    EXPECT_EQ(w.zielRect.h, 30);
    // Drawing changes the surface only; bringing it to the display is left to the caller.
    EXPECT_TRUE(seam::logWith("SDL_UpdateRects").empty());
}

namespace {

// Draws a picture onto a striped patch of the screen, so that transparency shows.
void drawOnStripes(SDL_Surface* screen, SDL_Surface* picture, int x)
{
    // Red climbs by 6 a row while blue falls by 6, from (0, 90, 255) to (234, 90, 21) in row 39,
    // so every row has its own background and the values stay within a byte.
    for (int row = 0; row < 40; ++row) {
        SDL_Rect line = {Sint16(x), Sint16(row), 40, 1};
        SDL_FillRect(screen, &line, SDL_MapRGB(screen->format, Uint8(row * 6), 90, Uint8(255 - row * 6)));
    }
    // SDL takes only the position from the target rectangle and the size from the source, so zero
    // width and height do no harm.
    SDL_Rect where = {Sint16(x), 0, 0, 0};
    SDL_UpperBlit(picture, nullptr, screen, &where);
}

} // namespace

TEST_P(WuerfelDrawn, PicturesInTheScreensFormatLookTheSame)
{
    seam::reset();
    WorkDir dir(false);
    // Alpha from clear to solid across the picture.
    saveAlphaPng("images/blend.png", 40, 40, [](int x, int y) {
        // Alpha runs from 0 at x 0 to 39 * 255 / 39 = 255 at x 39.
        return Rgba{Uint8(200 - 4 * y), Uint8(6 * x), 120, Uint8(x * 255 / 39)};
    });
    // Has an alpha channel, yet every pixel is opaque. The table expects the screen's depth for
    // it, so the pixels decide and not the mere presence of the channel.
    saveAlphaPng("images/solid.png", 40, 40, [](int x, int y) {
        return Rgba{Uint8(5 * y), Uint8(6 * x), Uint8(255 - 3 * x), 255};
    });
    const int depth = GetParam();
    DummyScreen display(depth);
    // With 5, 6 and 5 bits, (8, 8, 8) and (10, 9, 11) both shrink to (1, 2, 1). Reducing the
    // picture to 16 bits before applying the key would make the inner square vanish, hence the 32
    // bits expected below.
    auto keyed = [] {
        // Same 16-bit colour as the key, yet it must stay visible.
        return StandInPicture(40, 40, Rgb{8, 8, 8})
            .paint(10, 10, 20, 20, Rgb{10, 9, 11})
            .colourKey(Rgb{8, 8, 8})
            .release();
    };
    auto plain = [] {
        StandInPicture rows(40, 40, Rgb{0, 0, 0});
        for (int y = 0; y < 40; ++y)
            rows.paint(0, y, 40, 1, Rgb{5 * y, 255 - 5 * y, 3 * y});
        return rows.release();
    };
    struct Case {
        const char* name;
        // Builds a fresh surface on every call, so the original and the one to be converted share
        // nothing.
        std::function<SDL_Surface*()> make;
        int bits;       /* after the conversion: solid pictures take the screen's depth */
        int tolerance;  /* SDL's blends round differently from a copy: at most one 16-bit step */
    };
    const Case cases[] = {
        {"blend", [] { return IMG_Load("images/blend.png"); }, 32, 9},
        {"solid with alpha channel", [] { return IMG_Load("images/solid.png"); }, depth, 9},
        {"colour key", keyed, 32, 0},
        {"no alpha", plain, depth, 0},
    };

    for (const Case& c : cases) {
        SDL_Surface* original = c.make();
        ASSERT_NE(original, nullptr) << c.name;
        // The surface passed in is not kept here; only the returned one is freed below.
        SDL_Surface* converted = inScreenFormat(c.make());
        ASSERT_NE(converted, nullptr);
        EXPECT_EQ(converted->format->BitsPerPixel, c.bits) << c.name;
        // Both patches get identical stripes first, since the colour depends on the row alone.
        // That also wipes the previous case, and column x can be compared with column 100 + x.
        drawOnStripes(display.screen, original, 0);
        drawOnStripes(display.screen, converted, 100);
        // Counted, so that a bad conversion reports one number instead of up to 1600 failures.
        int differing = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                differing += !sameColour(pixelAt(display.screen, x, y), pixelAt(display.screen, 100 + x, y), c.tolerance);
        EXPECT_EQ(differing, 0) << c.name;
        SDL_FreeSurface(converted);
        SDL_FreeSurface(original);
    }
    // Null passes through, so the result of a failed load can be handed over directly.
    EXPECT_EQ(inScreenFormat(nullptr), nullptr);
}

// Supplies the depths that GetParam returns; the TEST_P bodies run only through this. The empty
// first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, WuerfelDrawn, bothDepths, depthName);
