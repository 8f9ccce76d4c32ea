// The main menu: its hit tests, the highlight with its tick, the switch indicators and missing media.
#include "menu/menue.h"
#include "depths.h"
#include "standins.h"
#include "scratch_screen.h"
#include "seam.h"
#include "support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const Rgb background = {30, 60, 90};
const Rgb onLook = {0, 200, 0}, gap = {200, 200, 200}, offLook = {200, 0, 0};
const int indicatorHeight = 12;
// Much smaller than the real buttons, so the tests can see that the update takes its size from the
// picture and not from the button's area.
const int highlightWidth = 6, highlightHeight = 4;
// The log entry of one tick: the sound, any free channel, no repeats, no time limit.
const char* const tick = "Mix_PlayChannelTimed sounds/tick1.wav -1 0 -1";

// The area from left, top to right, bottom includes its last column and row. The highlight has a
// corner of its own, which may lie outside that area or, as for command 5, two rows below its top.
struct Button {
    int command;
    int left, top, right, bottom;
    const char* picture;
    int cornerX, cornerY;
    Rgb colour;
};

// In command order.
const Button buttons[] = {
    {1, 245, 130, 366, 146, "images/menu1.png", 244, 129, {250, 0, 0}},
    {2, 235, 164, 376, 179, "images/menu2.png", 234, 163, {0, 250, 250}},
    {3, 253, 238, 353, 256, "images/menu3.png", 252, 237, {250, 250, 0}},
    {4, 255, 276, 347, 293, "images/menu4.png", 253, 275, {0, 0, 250}},
    {5, 259, 351, 342, 369, "images/menu5.png", 258, 353, {250, 0, 250}},
    {6, 273, 198, 329, 214, "images/menu8.png", 272, 197, {250, 130, 0}},
};

void saveMenuMedia()
{
    StandInPicture(640, 480, background).save("images/menueback.png");
    for (const Button& b : buttons)
        StandInPicture(highlightWidth, highlightHeight, b.colour).save(b.picture);
    // Columns 0 to 34 hold the on look, 35 to 44 the gap and 45 to 79 the off look. A copy that is
    // too wide or starts at the wrong column shows a foreign colour.
    StandInPicture(80, indicatorHeight, offLook)
        .paint(0, 0, 35, indicatorHeight, onLook)
        .paint(35, 0, 10, indicatorHeight, gap)
        .save("images/menu6.png");
    // Silence is enough, because the tests read ticks from the call log and do not listen to them.
    saveSilence("sounds/tick1.wav", 64, 1, 22050);
}

// The menu on its stand-ins at each depth of the game's window.
class Menu : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        fill(screen, background.r, background.g, background.b);
        settings.sound = 1;
        settings.musik = 1;
    }

    // Each menu gets a store of its own, as a fresh program would.
    void open()
    {
        // The old menu goes first: it was built on the store that the next line replaces and must
        // not outlive it.
        menu.reset();
        pictures = std::make_unique<PictureStore>();
        menu = std::make_unique<menue>(screen, settings, *pictures);
    }
    void move(int x, int y) { menu->ueberfahren(x, y, screen, settings); }
    bool shows(int x, int y, Rgb colour) { return sameColour(pixelAt(screen, x, y), colour); }

    // Must stay the first member, since screen is initialised from it. Members are destroyed in
    // reverse order, so the menu goes first, then its store, then the screen.
    ScratchScreen scratch{GetParam(), saveMenuMedia};
    SDL_Surface* const screen = scratch.screen;
    config settings;
    std::unique_ptr<PictureStore> pictures;
    std::unique_ptr<menue> menu;
};

} // namespace

TEST_P(Menu, ConstructorLoadsPictureAndTickAndDrawsNothing)
{
    fill(screen, 1, 2, 3);
    open();
    // The whole log is compared, so loading a highlight or the indicators this early, or updating
    // the screen, would fail the test.
    std::vector<std::string> expected = {"IMG_Load images/menueback.png", "SDL_RWFromFile sounds/tick1.wav"};
    EXPECT_EQ(seam::log(), expected);
    EXPECT_NE(menu->hintergrund, nullptr);
    EXPECT_NE(menu->tickSound, nullptr);
    EXPECT_TRUE(shows(300, 140, Rgb{1, 2, 3}));
    EXPECT_FALSE(menu->markiert);
    EXPECT_TRUE(menu->bereit);
}

// The points probe the edges from both sides: for command 1, x 245 and 366 hit while 244 and 367
// miss. The point (272, 205) lies on the corner column of a highlight but left of its button, and
// gives 0.
TEST_P(Menu, ClickGivesTheCommandUnderThePointer)
{
    open();
    struct Case {
        int x, y, command;
    } cases[] = {
        {245, 130, 1}, {244, 130, 0}, {366, 146, 1}, {367, 146, 0}, {300, 180, 0}, {300, 198, 6},
        {300, 256, 3}, {300, 370, 0}, {0, 0, 0},     {300, 163, 0}, {235, 164, 2}, {376, 179, 2},
        {272, 205, 0}, {329, 214, 6}, {330, 205, 0}, {253, 238, 3}, {252, 240, 0}, {300, 237, 0},
        {255, 276, 4}, {254, 280, 0}, {347, 293, 4}, {300, 294, 0}, {259, 351, 5}, {300, 350, 0},
        {342, 369, 5}, {343, 360, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menu->klicken(c.x, c.y, screen, settings), c.command) << c.x << "," << c.y;
    EXPECT_TRUE(seam::logWith("Mix_PlayChannelTimed").empty()) << "a click never ticks";
    EXPECT_FALSE(menu->markiert);
}

TEST_P(Menu, EachButtonShowsItsHighlightAtItsOwnCorner)
{
    open();
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.picture);
        seam::clearLog();
        move(b.left, b.top);
        // The order counts: the highlight is loaded and put on the screen before the tick sounds.
        std::vector<std::string> drawn = {
            "IMG_Load " + std::string(b.picture),
            "SDL_UpdateRects " + std::to_string(b.cornerX) + " " + std::to_string(b.cornerY) + " " +
                std::to_string(highlightWidth) + " " + std::to_string(highlightHeight),
            tick};
        EXPECT_EQ(seam::log(), drawn);
        EXPECT_TRUE(shows(b.cornerX, b.cornerY, b.colour));
        EXPECT_TRUE(shows(b.cornerX + highlightWidth - 1, b.cornerY + highlightHeight - 1, b.colour));
        EXPECT_TRUE(shows(b.cornerX - 1, b.cornerY, background));
        EXPECT_TRUE(shows(b.cornerX, b.cornerY - 1, background));
        EXPECT_TRUE(shows(b.cornerX + highlightWidth, b.cornerY, background));

        // Leaving all buttons clears the highlight state as well. Without this move the next
        // button would be entered directly, which neither draws nor ticks.
        move(0, 0);
        EXPECT_TRUE(shows(b.cornerX, b.cornerY, background)) << "the highlight is gone again";
    }
}

// The steps build on each other. A direct move from one button to another keeps the first
// highlight and stays silent; only a point outside all buttons removes it and makes the next entry
// draw and tick again.
TEST_P(Menu, HighlightTicksOnceAndOnlyAfterThePointerLeftAllButtons)
{
    open();
    struct Step {
        int x, y;
        bool markiert;
        int ticks;       /* ticks so far */
        bool repaint;    /* the whole screen was repainted */
        bool nothingNew; /* the step asked nothing of SDL */
    } steps[] = {
        {0, 0, false, 0, false, true},     // no highlight to remove
        {245, 130, true, 1, false, false}, // into new game
        {366, 146, true, 1, false, true},  // within it
        {300, 170, true, 1, false, true},  // straight into the sound button
        {300, 198, true, 1, false, true},  // and on into the music button
        {300, 180, false, 1, true, false}, // the gap between them
        {300, 181, false, 1, false, true},
        {259, 351, true, 2, false, false}, // into quit
        {342, 369, true, 2, false, true},
    };
    int ticks = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        seam::clearLog();
        move(s.x, s.y);
        EXPECT_EQ(menu->markiert, s.markiert);
        // In every step bereit is the exact opposite of markiert.
        EXPECT_EQ(menu->bereit, !s.markiert);
        if (s.nothingNew) {
            EXPECT_TRUE(seam::log().empty());
        }
        EXPECT_EQ(seam::logWith("IMG_Load images/menu6.png").size(), s.repaint ? 1u : 0u) << "indicators";
        // A repaint updates the full screen three times. Two of these belong to the indicators, as
        // a click that hits nothing shows in the indicator test.
        EXPECT_EQ(seam::logWith("SDL_UpdateRects 0 0 640 480").size(), s.repaint ? 3u : 0u);
        // The log is cleared at each step, so the ticks are added up here to compare with the
        // running total in the table.
        ticks += int(seam::logWith(tick).size());
        EXPECT_EQ(ticks, s.ticks);
    }
    // The button's area starts at row 351 but its highlight at 353, so row 352 must still show the
    // background.
    EXPECT_TRUE(shows(258, 353, buttons[4].colour));
    EXPECT_TRUE(shows(258, 352, background));
    EXPECT_TRUE(shows(244, 129, background)) << "the new-game highlight was removed";
    EXPECT_TRUE(shows(400, 166, onLook)) << "the repaint drew the indicators";
}

TEST_P(Menu, SoundOffStillHighlightsButNeverTicks)
{
    settings.sound = 0;
    open();
    move(250, 135);
    move(10, 10);
    move(300, 250);
    EXPECT_TRUE(seam::logWith("Mix_PlayChannelTimed").empty());
    EXPECT_TRUE(shows(252, 237, buttons[2].colour));
}

TEST_P(Menu, IndicatorsShowEachSwitchAsOnOrOff)
{
    open();
    struct Case {
        // Any value other than 0 means on, which is why 7, -1 and the smallest integer are tried
        // beside 0 and 1.
        int sound, musik;
    } cases[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}, {7, -1}, {INT32_MIN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sound) + "/" + std::to_string(c.musik));
        settings.sound = c.sound;
        settings.musik = c.musik;
        seam::clearLog();
        // A click outside every button gives command 0 but still redraws both indicators from the
        // current settings, so it serves here as a way to refresh them.
        EXPECT_EQ(menu->klicken(0, 0, screen, settings), 0);

        std::vector<std::string> expected = {"IMG_Load images/menu6.png", "SDL_UpdateRects 0 0 640 480",
                                             "SDL_UpdateRects 0 0 640 480"};
        EXPECT_EQ(seam::log(), expected);
        // The sound indicator starts at row 166 and the music one at 202, both at column 400. The
        // last column is therefore 400 + 35 - 1 = 434.
        for (auto [y, on] : {std::pair{166, c.sound != 0}, std::pair{202, c.musik != 0}}) {
            Rgb look = on ? onLook : offLook;
            EXPECT_TRUE(shows(400, y, look)) << y;
            EXPECT_TRUE(shows(434, y + indicatorHeight - 1, look)) << y;
            EXPECT_TRUE(shows(435, y, background)) << "35 columns wide";
            EXPECT_TRUE(shows(399, y, background));
            EXPECT_TRUE(shows(400, y + indicatorHeight, background));
        }
    }
    EXPECT_FALSE(menu->markiert);
    EXPECT_TRUE(menu->bereit);
}

TEST_P(Menu, MissingPicturesAndSoundNeverCrash)
{
    struct Case {
        std::vector<std::string> missing;
        bool ticks;
    } cases[] = {
        {{"images/menueback.png", "images/menu1.png", "images/menu6.png"}, false}, // no highlight, no tick
        {{"sounds/tick1.wav"}, false},
        {{"images/menueback.png", "images/menu1.png", "images/menu6.png", "sounds/tick1.wav"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing.size());
        // Forgets the log and the failures of the previous case; the new failures must be set
        // before open(), as the constructor already loads two files.
        seam::reset();
        for (const std::string& f : c.missing)
            seam::failLoads(f);
        open();
        fill(screen, 1, 2, 3);
        move(250, 135);
        EXPECT_TRUE(menu->markiert) << "the highlight state goes on without the picture";
        EXPECT_TRUE(seam::logWith("Mix_PlayChannelTimed").empty());
        // This second point lies in the same button and must not start another attempt to load the
        // highlight, which the counts below would reveal.
        move(260, 140);
        move(10, 10);
        EXPECT_FALSE(menu->markiert);
        EXPECT_EQ(menu->klicken(300, 250, screen, settings), 3);
        // Relies on the table: where the menu picture is among the missing files, it comes first.
        bool withoutBackground = c.missing[0] == "images/menueback.png";
        EXPECT_TRUE(shows(300, 140, withoutBackground ? Rgb{0, 0, 0} : background))
            << "without the menu picture a leaving pointer clears the screen";
        // Each need gives two log entries. The indicators are needed twice, when the pointer
        // leaves and at the click, which makes 4; the other files are needed once. A file appears
        // under only one of the two loaders, so adding both counts is harmless.
        for (const std::string& f : c.missing)
            EXPECT_EQ(seam::logWith("IMG_Load " + f).size() + seam::logWith("SDL_RWFromFile " + f).size(),
                      f == "images/menu6.png" ? 4u : 2u)
                << f << " is tried once more each time it is needed";
    }
}

// Runs every test above once for each depth; the fixture hands that depth to its scratch screen.
INSTANTIATE_TEST_SUITE_P(, Menu, bothDepths, depthName);
