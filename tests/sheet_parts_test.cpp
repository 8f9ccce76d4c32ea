// The score sheet's parts: the label's pick animation, the field's counting, and both without their pictures.
#include "sheet/button.h"
#include "sheet/feld.h"
#include "depths.h"
#include "standins.h"
#include "scratch_screen.h"
#include "seam.h"
#include "sheet_media.h"
#include "support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sheetMedia;

namespace {

// n screen updates of the rectangle, each followed by its pause.
std::vector<std::string> framesOf(int x, int y, int w, int h, unsigned pauseMs, int n)
{
    const std::string update = "SDL_UpdateRects " + std::to_string(x) + " " + std::to_string(y) + " " +
                               std::to_string(w) + " " + std::to_string(h);
    std::vector<std::string> expected;
    for (int i = 0; i < n; ++i) {
        expected.push_back(update);
        expected.push_back("SDL_Delay " + std::to_string(pauseMs));
    }
    return expected;
}

// The label's pick animation at (x, y): six frames of the 69 x 21 mark, 100 ms each.
std::vector<std::string> sixFrames(int x, int y)
{
    return framesOf(x, y, 69, 21, 100, 6);
}

// n counting steps of a field at (x, y): its three digit cells, 30 ms each.
std::vector<std::string> countingSteps(int x, int y, int n)
{
    return framesOf(x + 20, y + 2, 45, 16, 30, n);
}

// The digit cells of a field at (x, y) lie at x + 20, 35, 50 and y + 2, 14 x 16 each.
void expectShows(SDL_Surface* screen, int x, int y, const std::string& number)
{
    const int cellX[3] = {x + 20, x + 35, x + 50};
    std::string padded = std::string(3 - number.size(), ' ') + number;
    for (int i = 0; i < 3; ++i) {
        Rgb expected = padded[i] == ' ' ? fieldColour : digitColour(padded[i] - '0');
        for (auto [dx, dy] : {std::pair{0, 0}, std::pair{13, 15}, std::pair{7, 8}})
            EXPECT_TRUE(sameColour(pixelAt(screen, cellX[i] + dx, y + 2 + dy), expected))
                << "\"" << number << "\" cell " << i << " at +" << dx << ",+" << dy;
        // Between the cells and below them the field stays as it was drawn.
        EXPECT_TRUE(sameColour(pixelAt(screen, cellX[i] + 14, y + 2), fieldColour)) << number;
        EXPECT_TRUE(sameColour(pixelAt(screen, cellX[i], y + 18), fieldColour)) << number;
    }
}

// Each part is drawn at each depth of the game's window.
class Button : public testing::TestWithParam<int> {};
class Feld : public testing::TestWithParam<int> {};
class SheetParts : public testing::TestWithParam<int> {};

} // namespace

TEST_P(Button, LoadsThePictureOfItsNumberAndTakesItsSize)
{
    ScratchScreen s(GetParam(), [] {
        StandInPicture(90, 18, labelColour).save("images/kstr.png");
        StandInPicture(75, 22, labelColour).save("images/fha.png");
    });

    button b;
    b.setPosition(125, 335);
    b.laden(9);
    EXPECT_EQ(seam::logWith("IMG_Load"), std::vector<std::string>{"IMG_Load images/kstr.png"});
    EXPECT_EQ(b.getBreite(), 90);
    EXPECT_EQ(b.getHoehe(), 18);
    EXPECT_EQ(b.getNummer(), 9);

    b.laden(11);
    EXPECT_EQ(seam::logWith("IMG_Load").back(), "IMG_Load images/fha.png");
    EXPECT_EQ(b.getBreite(), 75);
    EXPECT_EQ(b.getHoehe(), 22);

    // Numbers outside the table load nothing and keep picture and size.
    for (int n : {0, 14, -1}) {
        seam::clearLog();
        b.laden(n);
        EXPECT_TRUE(seam::logWith("IMG_Load").empty()) << n;
        EXPECT_EQ(b.getNummer(), n);
        EXPECT_EQ(b.getBreite(), 75);
        EXPECT_EQ(b.getHoehe(), 22);
    }

    b.zeichne(s.screen);
    EXPECT_TRUE(sameColour(pixelAt(s.screen, 125, 335), labelColour));
    EXPECT_TRUE(sameColour(pixelAt(s.screen, 125 + 74, 335 + 21), labelColour));
    EXPECT_FALSE(sameColour(pixelAt(s.screen, 125 + 75, 335), labelColour));
    EXPECT_TRUE(seam::logWith("SDL_UpdateRects").empty()) << "drawing leaves the update to the sheet";
}

TEST_P(Button, PickAnimationRunsOnceAndLeavesTheLastFrame)
{
    ScratchScreen s(GetParam(), [] {
        saveLabels();
        saveAnimationStrip();
    });

    button b;
    b.setPosition(137, 64);
    b.laden(2);
    b.zeichne(s.screen);
    EXPECT_TRUE(b.getFrei());

    seam::clearLog();
    b.animieren(s.screen);
    EXPECT_FALSE(b.getFrei());
    EXPECT_EQ(seam::logWith("IMG_Load"), std::vector<std::string>{"IMG_Load images/anibutton.png"});
    EXPECT_EQ(seam::updatesAndDelays(), sixFrames(137, 64));
    // Frame 6 covers exactly 69 x 21 at the button; the label shows beside it.
    for (auto [x, y] : {std::pair{137, 64}, std::pair{137 + 68, 64 + 20}})
        EXPECT_TRUE(sameColour(pixelAt(s.screen, x, y), frameColour(6))) << x << "," << y;
    EXPECT_TRUE(sameColour(pixelAt(s.screen, 137 + 69, 64), labelColour));

    seam::clearLog();
    b.animieren(s.screen);
    EXPECT_TRUE(seam::updatesAndDelays().empty()) << "a used button shows no frames";
    EXPECT_FALSE(b.getFrei());

    const bool frei = true;
    b.setFrei(frei);
    EXPECT_TRUE(b.getFrei());
}

TEST_P(Feld, CountingStepsAndTheValueLeft)
{
    ScratchScreen s(GetParam(), saveDigitsAndField);
    struct Case {
        int start;  // wert before: 0 empty, otherwise the shown number + 1
        int punkte;
        int steps;
        int wert;
        const char* shown;
    } cases[] = {
        {0, 0, 1, 1, "0"},      // an empty field shows "0" once
        {0, 5, 6, 6, "5"},      // 0, 1, .. 5
        {41, 35, 35, 76, "75"}, // shows 40: 41 .. 75
        {6, 0, 0, 6, nullptr},  // adding nothing to a shown number draws nothing
        {0, 30, 31, 31, "30"},
        {31, 345, 345, 376, "375"},
        {0, -4, 0, 0, nullptr}, // counting never goes down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.punkte));
        seam::reset();
        fill(s.screen, 255, 255, 255);
        PictureStore pictures;
        feld f;
        f.setPosition(220, 448);
        const int start = c.start;
        f.laden(start, pictures);
        EXPECT_EQ(f.wert, c.start);
        f.hochzaehlen(c.punkte, s.screen);
        EXPECT_EQ(seam::updatesAndDelays(), countingSteps(220, 448, c.steps));
        EXPECT_EQ(seam::totalDelay(), 30u * c.steps);
        EXPECT_EQ(f.wert, c.wert);
        if (c.shown)
            expectShows(s.screen, 220, 448, c.shown);
    }
}

TEST_P(Feld, DrawsItsEmptyPictureThenOneTwoAndThreeDigits)
{
    ScratchScreen s(GetParam(), saveDigitsAndField);
    fill(s.screen, 0, 0, 0);

    PictureStore pictures;
    feld zero, count;
    const int leer = 0;
    for (feld* f : {&zero, &count}) {
        f->setPosition(220, f == &zero ? 40 : 64);
        f->laden(leer, pictures);
        EXPECT_EQ(f->getBreite(), 70);
        EXPECT_EQ(f->getHoehe(), 20);
        f->zeichne(s.screen);
    }
    EXPECT_TRUE(sameColour(pixelAt(s.screen, 220 + 69, 40 + 19), fieldColour));
    EXPECT_TRUE(sameColour(pixelAt(s.screen, 220 + 70, 40), Rgb{0, 0, 0}));
    EXPECT_TRUE(seam::logWith("SDL_UpdateRects").empty()) << "drawing leaves the update to the sheet";

    zero.hochzaehlen(0, s.screen);
    expectShows(s.screen, 220, 40, "0");
    count.hochzaehlen(5, s.screen);
    expectShows(s.screen, 220, 64, "5");
    count.hochzaehlen(5, s.screen);
    expectShows(s.screen, 220, 64, "10");
    count.hochzaehlen(95, s.screen);
    expectShows(s.screen, 220, 64, "105");
    EXPECT_EQ(count.wert, 106);
}

namespace {

// What a part shows of itself when it has been loaded, drawn and animated without its pictures.
struct WithoutPictures {
    std::vector<std::string> loads;
    int breite, hoehe;
    std::vector<std::string> animation; /* screen updates and pauses */
    int after;                          /* the label's frei, the field's wert */
};

// The label of row 13 at (125, 410), picked.
WithoutPictures labelWithoutPictures(SDL_Surface* screen, PictureStore&)
{
    button b;
    b.setPosition(125, 410);
    b.laden(13);
    WithoutPictures seen = {seam::logWith("IMG_Load"), b.getBreite(), b.getHoehe(), {}, 0};
    b.zeichne(screen);
    seam::clearLog();
    b.animieren(screen);
    seen.animation = seam::updatesAndDelays();
    seen.after = b.getFrei();
    return seen;
}

// An empty field at (220, 188), counting up 12 points.
WithoutPictures fieldWithoutPictures(SDL_Surface* screen, PictureStore& pictures)
{
    feld f;
    f.setPosition(220, 188);
    const int leer = 0;
    f.laden(leer, pictures);
    WithoutPictures seen = {seam::logWith("IMG_Load"), f.getBreite(), f.getHoehe(), {}, 0};
    f.zeichne(screen);
    seam::clearLog();
    f.hochzaehlen(12, screen);
    seen.animation = seam::updatesAndDelays();
    seen.after = f.wert;
    return seen;
}

} // namespace

TEST_P(SheetParts, MissingPicturesNeitherCrashNorStopTheAnimation)
{
    struct Case {
        const char* part;
        WithoutPictures (*play)(SDL_Surface*, PictureStore&);
        WithoutPictures expected;
        int probeX, probeY; /* a pixel the part would have drawn */
    } cases[] = {
        // Without its label the row keeps the size of the mark, so that it can still be picked.
        {"label", labelWithoutPictures,
         {{"IMG_Load images/cha.png", "IMG_Load images/cha.png"}, 69, 21, sixFrames(125, 410), false}, 125, 410},
        {"field", fieldWithoutPictures,
         {{"IMG_Load images/feld.png", "IMG_Load images/feld.png", "IMG_Load images/int.png",
           "IMG_Load images/int.png"},
          0, 0, countingSteps(220, 188, 13), 13},
         220 + 50, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        ScratchScreen s(GetParam());
        fill(s.screen, 10, 20, 30);
        PictureStore pictures;
        WithoutPictures seen = c.play(s.screen, pictures);
        EXPECT_EQ(seen.loads, c.expected.loads) << "each picture is tried once more";
        EXPECT_EQ(seen.breite, c.expected.breite);
        EXPECT_EQ(seen.hoehe, c.expected.hoehe);
        EXPECT_EQ(seen.animation, c.expected.animation);
        EXPECT_EQ(seen.after, c.expected.after);
        EXPECT_TRUE(sameColour(pixelAt(s.screen, c.probeX, c.probeY), Rgb{10, 20, 30})) << "nothing was drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(, Button, bothDepths, depthName);
INSTANTIATE_TEST_SUITE_P(, Feld, bothDepths, depthName);
INSTANTIATE_TEST_SUITE_P(, SheetParts, bothDepths, depthName);
