// The score sheet on a real play field: layout, picks, totals and bonus, the counts' order, sounds, the end.
#include "sheet/block.h"
#include "depths.h"
#include "field/screenW.h"
#include "seam.h"
#include "scratch_screen.h"
#include "sheet_media.h"
#include "support.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>

namespace {

using Dice = std::array<int, 5>;

// Fields by the y of their digit area (field y + 2), as the counts' screen updates show them.
const std::map<int, int> fieldByDigitY = {
    {42, 1},   {66, 2},   {90, 3},   {114, 4},  {138, 5},  {162, 6},  {262, 7},  {287, 8},  {312, 9},
    {337, 10}, {362, 11}, {387, 12}, {412, 13}, {190, 14}, {214, 15}, {238, 16}, {450, 17},
};

// A new game on stand-in pictures and sounds at the depth given: the play field first, then the sheet.
struct SheetGame : ScratchScreen {
    explicit SheetGame(int depth, bool withMedia = true)
        : ScratchScreen(depth, withMedia ? sheetMedia::saveAll : std::function<void()>())
    {
        // Every effect lasts a second and the pauses are not slept: room for all of a game's sounds at once.
        Mix_AllocateChannels(128);
        testing::internal::CaptureStdout(); // the field's pictures are missing, and it says so
        spielfeld = new screenW(screen, pictures);
        testing::internal::GetCapturedStdout();
        seam::clearLog();
        sheet = new block(screen, pictures);
        settings.sound = 1;
    }
    ~SheetGame()
    {
        delete sheet;
        delete spielfeld;
    }

    void roll(const Dice& dice)
    {
        for (int i = 0; i < 5; ++i)
            spielfeld->wuerfelArray[i + 1].wert = dice[i];
    }

    // A click on the middle of row n's label.
    int pick(int n, const Dice& dice)
    {
        roll(dice);
        button& b = sheet->buttonArray[n];
        return click(b.getX() + b.getBreite() / 2, b.getY() + b.getHoehe() / 2);
    }

    int click(int x, int y) { return sheet->klicken(x, y, screen, settings, spielfeld->werte()); }

    int shown(int f) const { return sheet->feldArray[f].wert - 1; }

    PictureStore pictures;
    screenW* spielfeld = nullptr;
    block* sheet = nullptr;
    config settings;
};

// The log since the last clear as a story: "tick", "anim", "blocks", a field number per count that
// drew something, "halt", "gameover".
std::vector<std::string> story()
{
    std::vector<std::string> events;
    auto add = [&](const std::string& e) {
        if (events.empty() || events.back() != e || e == "blocks")
            events.push_back(e);
    };
    for (const std::string& line : seam::log()) {
        if (line.rfind("Mix_PlayChannelTimed sounds/tick.wav", 0) == 0)
            add("tick");
        else if (line.rfind("Mix_PlayChannelTimed sounds/blocks.wav", 0) == 0)
            add("blocks");
        else if (line.rfind("Mix_PlayChannelTimed sounds/gameover.wav", 0) == 0)
            add("gameover");
        else if (line.rfind("Mix_HaltChannel", 0) == 0)
            add(std::stoi(line.substr(16)) >= 0 ? "halt" : "halt all");
        else if (line.rfind("Mix_", 0) == 0)
            add(line);
        else if (line.rfind("SDL_UpdateRects", 0) == 0) {
            int x, y, w, h;
            std::sscanf(line.c_str(), "SDL_UpdateRects %d %d %d %d", &x, &y, &w, &h);
            if (x == 240 && w == 45 && h == 16)
                add(std::to_string(fieldByDigitY.at(y)));
            else if (w == 69 && h == 21)
                add("anim");
            else
                add(line.substr(16));
        }
    }
    return events;
}

// Each test plays its sheet at each depth of the game's window.
class Block : public testing::TestWithParam<int> {};

} // namespace

TEST_P(Block, BuildsTheSheetWhereTheLayoutSaysAndUpdatesItInTwoParts)
{
    SheetGame g(GetParam());
    const int buttonX[14] = {0, 137, 137, 137, 137, 137, 137, 125, 125, 125, 125, 125, 125, 125};
    const int rowY[14] = {0, 40, 64, 88, 112, 136, 160, 260, 285, 310, 335, 360, 385, 410};
    const int image[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10, 12, 13};
    for (int n = 1; n <= 13; ++n) {
        button& b = g.sheet->buttonArray[n];
        EXPECT_EQ(b.getX(), buttonX[n]) << n;
        EXPECT_EQ(b.getY(), rowY[n]) << n;
        EXPECT_EQ(b.getNummer(), image[n]) << n;
        EXPECT_TRUE(b.getFrei()) << n;
        EXPECT_TRUE(sameColour(pixelAt(g.screen, buttonX[n] + 79, rowY[n] + 19), sheetMedia::labelColour)) << n;
    }
    for (auto [digitY, f] : fieldByDigitY) {
        EXPECT_EQ(g.sheet->feldArray[f].getX(), 220) << f;
        EXPECT_EQ(g.sheet->feldArray[f].getY(), digitY - 2) << f;
        EXPECT_EQ(g.sheet->feldArray[f].wert, 0) << f;
        EXPECT_TRUE(sameColour(pixelAt(g.screen, 220 + 69, digitY - 2 + 19), sheetMedia::fieldColour)) << f;
    }
    EXPECT_EQ(g.sheet->eingetragen, 0);

    // The sounds load first, in this order; the sheet updates the screen only at the end.
    std::vector<std::string> loads;
    for (const std::string& line : seam::logWith("SDL_RWFromFile sounds/"))
        loads.push_back(line.substr(15));
    EXPECT_EQ(loads, (std::vector<std::string>{"sounds/tick.wav", "sounds/gameover.wav", "sounds/blocks.wav"}));
    std::vector<std::string> updates = seam::logWith("SDL_UpdateRects");
    EXPECT_EQ(updates, (std::vector<std::string>{"SDL_UpdateRects 134 36 175 150", "SDL_UpdateRects 125 180 185 290"}));
}

TEST_P(Block, HighestGameGivesTheBonusOnceAndEnds375)
{
    SheetGame g(GetParam());
    struct Pick {
        int row;
        Dice dice;
        int points;
    } picks[] = {
        {13, {6, 6, 6, 6, 6}, 30}, {1, {1, 1, 1, 1, 1}, 5},    {12, {2, 2, 2, 2, 2}, 50},
        {2, {2, 2, 2, 2, 2}, 10},  {3, {3, 3, 3, 3, 3}, 15},   {4, {4, 4, 4, 4, 4}, 20},
        {7, {6, 6, 6, 6, 6}, 30},  {5, {5, 5, 5, 5, 5}, 25},   {11, {2, 3, 4, 5, 6}, 40},
        {6, {6, 6, 6, 6, 6}, 30},  {9, {3, 3, 3, 3, 3}, 25},   {10, {1, 2, 3, 4, 4}, 30},
        {8, {6, 6, 6, 6, 6}, 30},
    };
    int upper = 0, total = 0;
    for (int i = 0; i < 13; ++i) {
        const Pick& p = picks[i];
        seam::clearLog();
        int result = g.pick(p.row, p.dice);
        SCOPED_TRACE("pick " + std::to_string(i + 1) + ", row " + std::to_string(p.row));
        EXPECT_EQ(result, i < 12 ? 1 : 2);
        EXPECT_EQ(g.sheet->eingetragen, i + 1);
        EXPECT_FALSE(g.sheet->buttonArray[p.row].getFrei());
        EXPECT_EQ(g.shown(p.row), p.points);

        const bool oben = p.row <= 6;
        const bool bonusNow = oben && upper < 63 && upper + p.points >= 63;
        upper += oben ? p.points : 0;
        total += p.points + (bonusNow ? 35 : 0);
        EXPECT_EQ(g.shown(14), upper > 0 ? upper : -1);
        EXPECT_EQ(g.shown(15), upper >= 63 ? 35 : -1);
        EXPECT_EQ(g.shown(17), total);

        std::vector<std::string> counts;
        for (const std::string& e : story())
            if (std::isdigit(static_cast<unsigned char>(e[0])) && e.find(' ') == std::string::npos)
                counts.push_back(e);
        std::vector<std::string> expected;
        if (bonusNow)
            expected = {std::to_string(p.row), "14", "15", "16", "17", "16", "17"};
        else if (oben)
            expected = {std::to_string(p.row), "14", "16", "17"};
        else
            expected = {std::to_string(p.row), "17"};
        EXPECT_EQ(counts, expected);
    }
    EXPECT_EQ(upper, 105);
    EXPECT_EQ(g.shown(16), 140);
    EXPECT_EQ(g.sheet->feldArray[17].wert - 1, 375);
}

TEST_P(Block, BonusAtSixtyThreeNotAtSixtyTwo)
{
    struct Case {
        int ones;  // how many ones the first pick scores; the other upper rows take three of their face
        int subtotal;
        int bonus;  // shown by field 15; -1 empty
    } cases[] = {{2, 62, -1}, {3, 63, 35}};
    for (const Case& c : cases) {
        SheetGame g(GetParam());
        SCOPED_TRACE(c.subtotal);
        Dice ones = {1, 1, 1, 0, 0};
        for (int i = c.ones; i < 3; ++i)
            ones[i] = 6;
        g.pick(1, ones);
        for (int face = 2; face <= 6; ++face)
            g.pick(face, {face, face, face, 0, 0});
        EXPECT_EQ(g.shown(14), c.subtotal);
        EXPECT_EQ(g.shown(15), c.bonus);
        // The lower rows never change the bonus: blank dice leave every lower row at 0.
        for (int row = 7; row <= 13; ++row)
            g.pick(row, {0, 0, 0, 0, 0});
        EXPECT_EQ(g.shown(15), c.bonus);
        EXPECT_EQ(g.shown(16), c.subtotal + (c.bonus > 0 ? 35 : 0));
        EXPECT_EQ(g.shown(17), c.subtotal + (c.bonus > 0 ? 35 : 0));
        EXPECT_EQ(g.sheet->eingetragen, 13);
    }
}

TEST_P(Block, BlankDiceEnterZeroAndTheGrandTotalIsNotRedrawn)
{
    SheetGame g(GetParam());
    g.settings.sound = 0;
    seam::clearLog();
    g.pick(7, {0, 0, 0, 0, 0});
    EXPECT_EQ(story(), (std::vector<std::string>{"anim", "7", "17", "134 36 175 150", "125 180 185 280"}));
    EXPECT_EQ(g.shown(7), 0);
    EXPECT_EQ(g.shown(17), 0);
    EXPECT_EQ(g.sheet->feldArray[14].wert, 0);
    EXPECT_EQ(g.sheet->feldArray[16].wert, 0);

    seam::clearLog();
    g.pick(1, {0, 0, 0, 0, 0});
    EXPECT_EQ(story(), (std::vector<std::string>{"anim", "1", "14", "16", "134 36 175 150", "125 180 185 280"}));
    EXPECT_EQ(g.shown(1), 0);
    EXPECT_EQ(g.shown(14), 0);
    EXPECT_EQ(g.shown(16), 0);
    EXPECT_EQ(g.sheet->feldArray[17].wert, 1);
    // The animation and the counts are the only pauses: 600 ms and one step for each of three fields.
    EXPECT_EQ(seam::totalDelay(), 600u + 3 * 30u);
}

TEST_P(Block, ClicksOnUsedRowsOrBesideEveryRowChangeNothing)
{
    SheetGame g(GetParam());
    ASSERT_EQ(g.pick(3, {3, 3, 1, 2, 5}), 1);
    ASSERT_EQ(g.pick(8, {2, 2, 2, 2, 1}), 1);

    std::array<int, 18> before;
    for (int f = 0; f < 18; ++f)
        before[f] = g.sheet->feldArray[f].wert;
    // Labels are 80 x 20: row 1 spans x 137..217, y 40..60 with both edges.
    const std::pair<int, int> misses[] = {
        {137 + 40, 88 + 10},  {125 + 40, 285 + 10},  // used rows
        {136, 40},            {218, 40},             {137, 39},  {137, 61},  {137, 62},
        {124, 410},           {206, 410},            {125, 431}, {125, 185}, // between the upper and lower rows
        {10, 10},             {300, 300},            {230, 50},  {-5, 50},   {137, -1},
    };
    for (auto [x, y] : misses) {
        seam::clearLog();
        g.roll({6, 6, 6, 6, 6});
        EXPECT_EQ(g.click(x, y), 0) << x << "," << y;
        EXPECT_TRUE(seam::log().empty()) << x << "," << y << ": " << seam::log().front();
    }
    for (int f = 0; f < 18; ++f)
        EXPECT_EQ(g.sheet->feldArray[f].wert, before[f]) << f;
    EXPECT_EQ(g.sheet->eingetragen, 2);
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(g.sheet->buttonArray[n].getFrei(), n != 3 && n != 8) << n;

    // The right and bottom edges themselves still belong to the row.
    EXPECT_EQ(g.click(137 + 80, 40 + 20), 1);
    EXPECT_FALSE(g.sheet->buttonArray[1].getFrei());
    EXPECT_EQ(g.click(125 + 80, 410 + 20), 1);
    EXPECT_FALSE(g.sheet->buttonArray[13].getFrei());
}

TEST_P(Block, SoundsOfAPickTheBonusAndTheEnd)
{
    SheetGame g(GetParam());
    g.pick(1, {1, 1, 1, 1, 1});
    g.pick(2, {2, 2, 2, 2, 2});
    g.pick(3, {3, 3, 3, 3, 3});
    g.pick(4, {4, 4, 4, 4, 4});

    seam::clearLog();
    EXPECT_EQ(g.pick(5, {5, 5, 5, 5, 2}), 1);  // subtotal 50 + 20: the bonus pick
    EXPECT_EQ(story(), (std::vector<std::string>{"tick", "anim", "blocks", "5", "blocks", "14", "blocks", "15", "blocks",
                                                 "16", "blocks", "17", "blocks", "16", "blocks", "17", "halt",
                                                 "134 36 175 150", "125 180 185 280"}));

    seam::clearLog();
    g.pick(12, {1, 2, 3, 4, 5});  // nothing to count but the row's "0"; the grand total is still counted
    EXPECT_EQ(story(), (std::vector<std::string>{"tick", "anim", "blocks", "12", "blocks", "halt", "134 36 175 150",
                                                 "125 180 185 280"}));

    for (int row : {6, 7, 8, 9, 10, 11})
        EXPECT_EQ(g.pick(row, {1, 2, 3, 4, 5}), 1);
    seam::clearLog();
    EXPECT_EQ(g.pick(13, {1, 2, 3, 4, 5}), 2);
    EXPECT_EQ(story(), (std::vector<std::string>{"tick", "anim", "blocks", "13", "blocks", "17", "halt",
                                                 "134 36 175 150", "125 180 185 280", "gameover"}));
    // The sheet is full: every further click answers 2.
    EXPECT_EQ(g.click(10, 10), 2);
}

TEST_P(Block, SoundsOffMeansNoSoundCallAtAll)
{
    SheetGame g(GetParam());
    g.settings.sound = 0;
    for (int row = 1; row <= 13; ++row) {
        const int f = (row - 1) % 6 + 1;
        EXPECT_EQ(g.pick(row, {f, f, f, f, f}), row < 13 ? 1 : 2);
    }
    EXPECT_GT(g.shown(15), 0) << "the game went through a bonus pick";
    EXPECT_TRUE(seam::logWith("Mix_PlayChannelTimed").empty());
    EXPECT_TRUE(seam::logWith("Mix_HaltChannel").empty());
}

TEST_P(Block, AMissingCountingSoundHaltsNoOtherChannel)
{
    SheetGame g(GetParam());
    delete g.sheet;
    std::remove("sounds/blocks.wav");
    g.sheet = new block(g.screen, g.pictures);
    g.pick(13, {6, 6, 6, 6, 6});
    EXPECT_EQ(seam::logWith("Mix_PlayChannelTimed null").size(), 2u);
    EXPECT_TRUE(seam::logWith("Mix_HaltChannel").empty()) << "channel -1 would stop every sound";
}

TEST_P(Block, AWholeGameWithoutAnyPicture)
{
    SheetGame g(GetParam(), false);
    for (int row = 1; row <= 13; ++row)
        EXPECT_EQ(g.pick(row, {5, 5, 5, 5, 5}), row < 13 ? 1 : 2);
    EXPECT_EQ(g.sheet->feldArray[17].wert - 1, 25 + 25 + 25 + 25 + 50 + 25);
}

INSTANTIATE_TEST_SUITE_P(, Block, bothDepths, depthName);
