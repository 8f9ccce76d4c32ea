// The category label: its picture, its size, and the pick animation that marks it as used.
#include "sheet/button.h"
#include "seam.h"
#include "sheet_fixture.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

// The log one full animation must leave: each frame updates its 69 x 21 area and then waits 100
// ms, so twelve entries and 600 ms in all.
const std::vector<std::string> sixFrames(int x, int y)
{
    std::string update = "SDL_UpdateRects " + std::to_string(x) + " " + std::to_string(y) + " 69 21";
    std::vector<std::string> expected;
    for (int k = 0; k < 6; ++k) {
        expected.push_back(update);
        expected.push_back("SDL_Delay 100");
    }
    return expected;
}

} // namespace

// The two pictures differ in both width and height, so the sizes read back can only come from the
// file just loaded, and a second load on the same button must replace the first.
TEST(Button, LoadsThePictureOfItsNumberAndTakesItsSize)
{
    WorkDir dir(false);
    fixture::Picture(90, 18, fixture::labelColour).save("images/kstr.png");
    fixture::Picture(75, 22, fixture::labelColour).save("images/fha.png");
    DummyScreen d;
    seam::reset();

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
        // Clearing for each number keeps an earlier load out of the check. The number is taken
        // over even when no picture belongs to it, so after the loop it is -1 while the picture is
        // still that of 11.
        seam::clearLog();
        b.laden(n);
        EXPECT_TRUE(seam::logWith("IMG_Load").empty()) << n;
        EXPECT_EQ(b.getNummer(), n);
        EXPECT_EQ(b.getBreite(), 75);
        EXPECT_EQ(b.getHoehe(), 22);
    }

    b.zeichne(d.screen);
    // At 75 x 22 the picture covers x 125 to 199 and y 335 to 356: the first two points are its
    // opposite corners, the third lies one pixel to the right of it.
    EXPECT_TRUE(sameColour(pixelAt(d.screen, 125, 335), fixture::labelColour));
    EXPECT_TRUE(sameColour(pixelAt(d.screen, 125 + 74, 335 + 21), fixture::labelColour));
    EXPECT_FALSE(sameColour(pixelAt(d.screen, 125 + 75, 335), fixture::labelColour));
    EXPECT_TRUE(seam::logWith("SDL_UpdateRects").empty()) << "drawing leaves the update to the sheet";
}

TEST(Button, PickAnimationRunsOnceAndLeavesTheLastFrame)
{
    WorkDir dir(false);
    fixture::saveLabels();
    fixture::saveAnimationStrip();
    DummyScreen d;
    seam::reset();

    button b;
    b.setPosition(137, 64);
    b.laden(2);
    b.zeichne(d.screen);
    EXPECT_TRUE(b.getFrei());

    // Cleared after loading and drawing, so the one picture load expected below belongs to the
    // animation itself: the strip is fetched when the button is picked, not by laden.
    seam::clearLog();
    b.animieren(d.screen);
    EXPECT_FALSE(b.getFrei());
    EXPECT_EQ(seam::logWith("IMG_Load"), std::vector<std::string>{"IMG_Load images/anibutton.png"});
    EXPECT_EQ(seam::updatesAndDelays(), sixFrames(137, 64));
    // Frame 6 covers exactly 69 x 21 at the button; the label shows beside it.
    for (auto [x, y] : {std::pair{137, 64}, std::pair{137 + 68, 64 + 20}})
        EXPECT_TRUE(sameColour(pixelAt(d.screen, x, y), fixture::frameColour(6))) << x << "," << y;
    // The frame ends at x 205, so x 206 must still show the label drawn before the animation.
    EXPECT_TRUE(sameColour(pixelAt(d.screen, 137 + 69, 64), fixture::labelColour));

    seam::clearLog();
    b.animieren(d.screen);
    EXPECT_TRUE(seam::updatesAndDelays().empty()) << "a used button shows no frames";
    EXPECT_FALSE(b.getFrei());

    const bool frei = true;
    b.setFrei(frei);
    EXPECT_TRUE(b.getFrei());
}

TEST(Button, MissingPicturesNeitherCrashNorStopTheAnimation)
{
    WorkDir dir(false);
    DummyScreen d;
    seam::reset();
    fill(d.screen, 10, 20, 30);

    button b;
    b.setPosition(125, 410);
    b.laden(13);
    // With the file missing, a single laden call asks for the same picture twice.
    EXPECT_EQ(seam::logWith("IMG_Load"), (std::vector<std::string>{"IMG_Load images/cha.png", "IMG_Load images/cha.png"}));
    // Without its label the row keeps the size of the mark, so that it can still be picked.
    EXPECT_EQ(b.getBreite(), 69);
    EXPECT_EQ(b.getHoehe(), 21);
    b.zeichne(d.screen);
    seam::clearLog();
    b.animieren(d.screen);
    // Updates and waits stay the same without the strip, so a pick takes just as long and still
    // marks the row as used.
    EXPECT_EQ(seam::updatesAndDelays(), sixFrames(125, 410));
    EXPECT_FALSE(b.getFrei());
    // The fill colour from the start must survive both zeichne and the animation.
    EXPECT_TRUE(sameColour(pixelAt(d.screen, 125, 410), Rgb{10, 20, 30})) << "nothing was drawn";
}
