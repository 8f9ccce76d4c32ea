// The number field: counting up step by step, the digits it draws, and missing pictures.
#include "sheet/feld.h"
#include "seam.h"
#include "sheet_fixture.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

// The digit cells of a field at (x, y) lie at x + 20, 35, 50 and y + 2, 14 x 16 each.
void expectShows(SDL_Surface* screen, int x, int y, const std::string& number)
{
    // The cells start 15 pixels apart but are 14 wide, which leaves a one-pixel gap at +14 after
    // each of them.
    const int cellX[3] = {x + 20, x + 35, x + 50};
    // Numbers sit flush right: "5" becomes two blanks and a 5, so only the cell at x + 50 holds a
    // digit. The number may have at most three characters, since the padding length is an unsigned
    // difference.
    std::string padded = std::string(3 - number.size(), ' ') + number;
    for (int i = 0; i < 3; ++i) {
        Rgb expected = padded[i] == ' ' ? fixture::fieldColour : fixture::digitColour(padded[i] - '0');
        // Two opposite corners and the middle of the 14 x 16 cell, so a digit shifted by a pixel
        // or cut short shows up.
        for (auto [dx, dy] : {std::pair{0, 0}, std::pair{13, 15}, std::pair{7, 8}})
            EXPECT_TRUE(sameColour(pixelAt(screen, cellX[i] + dx, y + 2 + dy), expected))
                << "\"" << number << "\" cell " << i << " at +" << dx << ",+" << dy;
        // Between the cells and below them the field stays as it was drawn.
        EXPECT_TRUE(sameColour(pixelAt(screen, cellX[i] + 14, y + 2), fixture::fieldColour)) << number;
        // y + 18 is the first row below the cells, which cover y + 2 to y + 17.
        EXPECT_TRUE(sameColour(pixelAt(screen, cellX[i], y + 18), fixture::fieldColour)) << number;
    }
}

// The log expected from counting n steps: each step updates one rectangle over all three cells (45
// x 16), then waits 30 ms, in that order.
std::vector<std::string> steps(int x, int y, int n)
{
    std::vector<std::string> expected;
    for (int i = 0; i < n; ++i) {
        expected.push_back("SDL_UpdateRects " + std::to_string(x + 20) + " " + std::to_string(y + 2) + " 45 16");
        expected.push_back("SDL_Delay 30");
    }
    return expected;
}

} // namespace

TEST(Feld, CountingStepsAndTheValueLeft)
{
    WorkDir dir(false);
    fixture::saveDigitsAndField();
    DummyScreen d;
    // An empty field needs one step more than the points, because showing the 0 is a step too: 5
    // points take 6 steps and leave wert at 6. A field showing 40 (wert 41) takes just 35 steps
    // for 35 points and ends at 76, showing 75.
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
        // Log and total delay add up over calls, so each case has to start from a clean count.
        seam::reset();
        fill(d.screen, 255, 255, 255);
        PictureStore pictures;
        feld f;
        f.setPosition(220, 448);
        const int start = c.start;
        f.laden(start, pictures);
        EXPECT_EQ(f.wert, c.start);
        f.hochzaehlen(c.punkte, d.screen);
        EXPECT_EQ(seam::updatesAndDelays(), steps(220, 448, c.steps)) << c.start << " + " << c.punkte;
        EXPECT_EQ(seam::totalDelay(), 30u * c.steps);
        EXPECT_EQ(f.wert, c.wert);
        // This loop never calls zeichne, so expectShows judges what hochzaehlen itself put on the
        // white screen. Cases without a step have no digits to look for.
        if (c.shown)
            expectShows(d.screen, 220, 448, c.shown);
    }
}

TEST(Feld, DrawsItsEmptyPictureThenOneTwoAndThreeDigits)
{
    WorkDir dir(false);
    fixture::saveDigitsAndField();
    DummyScreen d;
    seam::reset();
    fill(d.screen, 0, 0, 0);

    PictureStore pictures;
    feld zero, count;
    const int leer = 0;
    for (feld* f : {&zero, &count}) {
        // At 20 pixels high the fields cover rows 40 to 59 and 64 to 83, so neither draws over the
        // other.
        f->setPosition(220, f == &zero ? 40 : 64);
        f->laden(leer, pictures);
        EXPECT_EQ(f->getBreite(), 70);
        EXPECT_EQ(f->getHoehe(), 20);
        f->zeichne(d.screen);
    }
    // The last pixel inside the 70 x 20 picture, then the first one to the right of it.
    EXPECT_TRUE(sameColour(pixelAt(d.screen, 220 + 69, 40 + 19), fixture::fieldColour));
    EXPECT_TRUE(sameColour(pixelAt(d.screen, 220 + 70, 40), Rgb{0, 0, 0}));
    EXPECT_TRUE(seam::logWith("SDL_UpdateRects").empty()) << "drawing leaves the update to the sheet";

    zero.hochzaehlen(0, d.screen);
    expectShows(d.screen, 220, 40, "0");
    count.hochzaehlen(5, d.screen);
    expectShows(d.screen, 220, 64, "5");
    // The counts build on each other: wert goes from 6 to 11 and then to 106, one above the number
    // shown each time.
    count.hochzaehlen(5, d.screen);
    expectShows(d.screen, 220, 64, "10");
    count.hochzaehlen(95, d.screen);
    expectShows(d.screen, 220, 64, "105");
    EXPECT_EQ(count.wert, 106);
}

TEST(Feld, MissingPicturesStillCount)
{
    WorkDir dir(false);
    DummyScreen d;
    seam::reset();
    fill(d.screen, 10, 20, 30);

    PictureStore pictures;
    feld f;
    f.setPosition(220, 188);
    const int leer = 0;
    f.laden(leer, pictures);
    EXPECT_EQ(seam::logWith("IMG_Load"), (std::vector<std::string>{"IMG_Load images/feld.png", "IMG_Load images/feld.png",
                                                                  "IMG_Load images/int.png", "IMG_Load images/int.png"}));
    EXPECT_EQ(f.getBreite(), 0);
    EXPECT_EQ(f.getHoehe(), 0);
    f.zeichne(d.screen);
    seam::clearLog();
    f.hochzaehlen(12, d.screen);
    // From empty, 12 points run through 0 to 12, which makes 13 steps even with no picture to
    // draw.
    EXPECT_EQ(seam::updatesAndDelays(), steps(220, 188, 13));
    EXPECT_EQ(f.wert, 13);
    // This is the top left pixel of the last digit cell, where the 2 of "12" would have been
    // drawn.
    EXPECT_TRUE(sameColour(pixelAt(d.screen, 220 + 50, 190), Rgb{10, 20, 30})) << "nothing was drawn";
}
