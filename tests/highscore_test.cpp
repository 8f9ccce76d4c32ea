// The high-score screen: loading, the digits and alphabets, entering a score, its buttons, and damaged records.
#include "depths.h"
#include "highscore_fixture.h"
#include "seam.h"
#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>

using namespace tableMedia;

namespace {

// Each entry's cells tell where they came from: cell 0 its number, cell 20 100 plus it, cell 21 50 plus it.
void markNames(config& c)
{
    // Cells 0 and 20 are the first and last that move when a score pushes rows down, and cell 21
    // is the first that stays. Three marks so catch a copy that is one cell short or long: entry 3
    // holds 3, 103 and 53.
    for (int i = 0; i < config::eintraege; ++i) {
        c.namen[i][0] = i;
        c.namen[i][20] = 100 + i;
        c.namen[i][21] = 50 + i;
    }
}

// A table of 300, 250, 250, 200 ... 20 with marked names, shown, with the log cleared.
void showLadder(HighScoreScreen& t)
{
    // The scores fall from row to row with one tie, 250 in rows 1 and 2. The 30 in row 8 is the
    // last one shown; the 20 sits in entry 9, which the screen leaves out.
    setScores(t.record, {300, 250, 250, 200, 150, 100, 50, 40, 30, 20});
    markNames(t.record);
    // Showing comes before clearing, so that the log afterwards holds only what the test itself
    // sets off.
    t.show();
    seam::clearLog();
}

// Each test draws its table at each depth of the game's window.
class HighScore : public testing::TestWithParam<int> {};

} // namespace

TEST_P(HighScore, ConstructorLoadsDigitsAlphabetsAndSoundInOrderAndDrawsNothing)
{
    HighScoreScreen t(GetParam());
    highscore h(t.pictures);
    std::vector<std::string> expected = {"IMG_Load images/int1.png", "IMG_Load images/kabc.png",
                                         "IMG_Load images/gabc.png", "SDL_RWFromFile sounds/winner.wav"};
    // The whole log is compared, so a load in another order, an extra load or a single screen
    // update fails here.
    EXPECT_EQ(seam::log(), expected);
    EXPECT_NE(h.siegerSound, nullptr);
    // Row 9 is one past the shown rows 0 to 8 and stands for no row being open for a name.
    EXPECT_EQ(h.zeile, 9);
    EXPECT_FALSE(h.eingabe);
    EXPECT_FALSE(h.markiert);
    EXPECT_TRUE(h.bereit);
}

// The hit test needs no screen: it runs once.
TEST(HighScoreButtons, ClickGivesTheButtonUnderThePointer)
{
    WorkDir dir(false);
    seam::reset();
    PictureStore pictures;
    highscore h(pictures);
    // The cases pair the last pixel that counts with the first that doesn't. Both edges belong to
    // a button: x 22 to 142 gives 1, x 524 to 570 gives 2, each for y 438 to 452.
    struct Case {
        int x, y, result;
    } cases[] = {
        {22, 438, 1},  {21, 438, 0},  {142, 452, 1}, {143, 452, 0}, {80, 437, 0},  {80, 453, 0},
        {570, 452, 2}, {571, 452, 0}, {524, 438, 2}, {523, 438, 0}, {550, 453, 0}, {300, 445, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(h.klicken(c.x, c.y), c.result) << c.x << "," << c.y;
}

TEST_P(HighScore, DigitsShowOnlyThePlacesTheScoreNeeds)
{
    HighScoreScreen t(GetParam());
    // Scores beyond three digits come only from an edited file; they show clamped to 0..999.
    struct Case {
        int score, hundreds, tens, units; /* -1: the cell keeps the background */
    } cases[] = {
        {5, -1, -1, 5}, {10, -1, 1, 0},   {100, 1, 0, 0},      {105, 1, 0, 5},      {0, -1, -1, 0},
        {999, 9, 9, 9}, {-7, -1, -1, 0}, {1000, 9, 9, 9}, {INT_MAX, 9, 9, 9},
    };
    // One case goes into each shown row. The scores aren't in falling order, which doesn't matter
    // here: the rows are drawn as they stand in the record.
    for (int i = 0; i < 9; ++i)
        t.record.punkte[i] = cases[i].score;
    t.show();
    for (int i = 0; i < 9; ++i) {
        const Case& c = cases[i];
        // Rows start at y 95 and lie 30 apart; 10 further down is inside the digits. Row 3 is
        // probed at 195.
        int y = 95 + 30 * i + 10;
        // Probe each digit where its neighbours do not overlap it.
        struct Place {
            int x, digit;
        } places[] = {{395, c.hundreds}, {415, c.tens}, {432, c.units}};
        // Whatever is drawn on the screen must be in hintergrund too, because a later repaint
        // takes the table from there.
        for (SDL_Surface* s : {t.screen, t.table->hintergrund}) {
            for (const Place& p : places) {
                Rgb want = p.digit < 0 ? background : digitColour(p.digit);
                EXPECT_TRUE(sameColour(pixelAt(s, p.x, y), want)) << "score " << c.score << " at x " << p.x;
            }
        }
    }
    // A full-screen update comes ten times: one for the background and nine for the rows.
    EXPECT_EQ(seam::logWith("SDL_UpdateRects 0 0 640 480").size(), 9u + 1u) << "background, then once per row";
}

TEST_P(HighScore, NamesAreDrawnWithBothAlphabetsAndUnknownCodesAsBlanks)
{
    HighScoreScreen t(GetParam());
    // Codes 0 to 28 pick that glyph of the first alphabet, and 100 to 128 pick glyph code minus
    // 100 of the second. Other codes give glyph 26, the blank, of the first alphabet below 100 and
    // of the second from 100 on: 99 and 129 both turn blank, but from different strips.
    struct Case {
        int code, glyph;
        bool upper;
    } cases[] = {
        {0, 0, false},      {25, 25, false},     {26, 26, false},       {27, 27, false},   {28, 28, false},
        {100, 0, true},     {125, 25, true},     {126, 26, true},       {127, 27, true},   {128, 28, true},
        {-5, 26, false},    {29, 26, false},     {99, 26, false},       {129, 26, true},   {1000, 26, true},
        {INT_MIN, 26, false}, {INT_MAX, 26, true}, {-1, 26, false},     {200, 26, true},   {12, 12, false},
    };
    for (int c = 0; c < 20; ++c)
        t.record.namen[4][c] = cases[c].code;
    t.show();
    for (int c = 0; c < 20; ++c) {
        Rgb want = glyphColour(cases[c].glyph, cases[c].upper);
        EXPECT_TRUE(sameColour(cellAt(t.screen, 4, c), want)) << "code " << cases[c].code;
        EXPECT_TRUE(sameColour(cellAt(t.table->hintergrund, 4, c), want)) << "code " << cases[c].code;
    }
    // Rows 0 and 8 keep the names of a fresh record, which shows that the odd codes in row 4
    // didn't spill into other rows.
    EXPECT_TRUE(sameColour(cellAt(t.screen, 0, 0), glyphColour(27, false)));
    EXPECT_TRUE(sameColour(cellAt(t.screen, 8, 3), glyphColour(26, false)));
    EXPECT_EQ(t.table->zeile, 9);
    EXPECT_EQ(t.table->spalte, 0);
}

TEST_P(HighScore, GlyphsGoOnlyIntoTheNineRowsAndTwentyCells)
{
    HighScoreScreen t(GetParam());
    t.show();
    highscore& h = *t.table;
    struct Case {
        int row, cell;
        bool drawn;
    } cases[] = {{0, 0, true}, {8, 19, true}, {8, 20, false}, {9, 0, false}, {0, -1, false}, {-1, 3, false},
                 {3, 25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.cell));
        seam::clearLog();
        // zeichenSetzen takes its place from zeile and spalte, not from arguments, so the test
        // sets both before each call.
        h.zeile = c.row;
        h.spalte = c.cell;
        h.zeichenSetzen(t.screen, 5, true);
        // A drawn glyph moves spalte on by one, a refused one leaves it. After cell 19 it stands
        // at 20, which is refused in turn, so a row can't run over its end.
        EXPECT_EQ(h.spalte, c.drawn ? c.cell + 1 : c.cell);
        if (c.drawn) {
            // A cell is 10 wide and 20 high, and only that piece is updated. Row 8, cell 19 gives
            // x 190 + 190 = 380 and y 95 + 240 = 335.
            EXPECT_EQ(seam::log(), std::vector<std::string>{"SDL_UpdateRects " + std::to_string(190 + 10 * c.cell) +
                                                            " " + std::to_string(95 + 30 * c.row) + " 10 20"});
            EXPECT_TRUE(sameColour(cellAt(t.screen, c.row, c.cell), glyphColour(5, true)));
            EXPECT_TRUE(sameColour(cellAt(h.hintergrund, c.row, c.cell), glyphColour(5, true)));
        } else {
            EXPECT_TRUE(seam::log().empty());
        }
    }
}

TEST_P(HighScore, NewBestScoreOnAFreshTable)
{
    for (int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        HighScoreScreen t(GetParam());
        t.record.sound = sound;
        t.record.namen[0][21] = 55;
        // Entry 9 gets a score higher than the new one and a name of its own. Neither may matter:
        // the 1 still enters at row 0, and the old row 8 overwrites both.
        t.record.punkte[9] = 3;
        t.record.namen[9][0] = 5;
        config before = t.record;
        t.show();
        seam::clearLog();

        // The printed number is the row the score goes to; 9 would mean that it doesn't enter.
        EXPECT_EQ(t.enter(1), "tmp = 0\n");
        EXPECT_TRUE(t.table->eingabe);
        EXPECT_EQ(t.table->zeile, 0);
        EXPECT_EQ(t.table->spalte, 0);
        EXPECT_EQ(seam::logWith("Mix_PlayChannelTimed").size(), sound ? 1u : 0u);
        if (sound) {
            EXPECT_EQ(seam::logWith("Mix_PlayChannelTimed")[0], "Mix_PlayChannelTimed sounds/winner.wav -1 0 -1");
        }

        // The record: the new score on top, the old rows one lower, the old row 8 in entry 9.
        EXPECT_EQ(t.record.punkte[0], 1);
        for (int c = 0; c <= 20; ++c)
            EXPECT_EQ(t.record.namen[0][c], 26) << c;
        EXPECT_EQ(t.record.namen[0][21], 55) << "cell 21 stays with its entry";
        for (int j = 1; j < 10; ++j) {
            EXPECT_EQ(t.record.punkte[j], 0);
            // The 21 cells compared are 0 to 20, the part of a name that moves with its score.
            EXPECT_EQ(0, std::memcmp(t.record.namen[j], before.namen[j - 1], 21 * sizeof(int32_t))) << j;
            EXPECT_EQ(t.record.namen[j][21], before.namen[j][21]) << j;
        }

        // The screen and its background copy: arrow, digits, the cursor and the shifted rows.
        EXPECT_EQ(seam::logWith("IMG_Load images/pfeil.png").size(), 1u);
        EXPECT_EQ(seam::logWith("SDL_UpdateRects 110 92 30 20").size(), 1u);
        for (SDL_Surface* s : {t.screen, t.table->hintergrund}) {
            // The arrow covers 30 by 20 pixels from (110, 92), so its last pixel is (139, 111) and
            // x 140 is background again.
            EXPECT_TRUE(sameColour(pixelAt(s, 110, 92), arrowColour));
            EXPECT_TRUE(sameColour(pixelAt(s, 139, 111), arrowColour));
            EXPECT_TRUE(sameColour(pixelAt(s, 140, 92), background));
            EXPECT_TRUE(sameColour(pixelAt(s, 432, 105), digitColour(1)));
            // The cursor, glyph 28, is only drawn: the record holds the blank 26 in this cell, as
            // checked above.
            EXPECT_TRUE(sameColour(cellAt(s, 0, 0), glyphColour(28, false))) << "the cursor";
            EXPECT_TRUE(sameColour(cellAt(s, 0, 1), glyphColour(26, false)));
            EXPECT_TRUE(sameColour(cellAt(s, 0, 19), glyphColour(26, false)));
            EXPECT_TRUE(sameColour(cellAt(s, 8, 2), glyphColour(27, false)));
        }
    }
}

// A tie goes below the scores already there: 250 passes rows 1 and 2, which hold the same, and
// lands in row 3 above the 200.
TEST_P(HighScore, EqualScoreGoesBelowAndRowEightMovesToEntryNine)
{
    HighScoreScreen t(GetParam());
    showLadder(t);
    config before = t.record;

    EXPECT_EQ(t.enter(250), "tmp = 3\n");
    EXPECT_EQ(t.table->zeile, 3);
    EXPECT_TRUE(t.table->eingabe);
    EXPECT_TRUE(seam::logWith("Mix_PlayChannelTimed").empty()) << "the winner sound is for row 0 only";
    // The arrow moves 30 down per row, so row 3 has it at 92 + 90 = 182.
    EXPECT_EQ(seam::logWith("SDL_UpdateRects 110 182 30 20").size(), 1u);

    int scores[] = {300, 250, 250, 250, 200, 150, 100, 50, 40, 30};
    // For each entry, the old entry its name came from, with -1 for the new row. Old entry 9 is
    // missing from the list because it drops out.
    int from[] = {0, 1, 2, -1, 3, 4, 5, 6, 7, 8};
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(t.record.punkte[j], scores[j]) << j;
        if (from[j] >= 0) {
            EXPECT_EQ(t.record.namen[j][0], from[j]) << j;
            EXPECT_EQ(t.record.namen[j][20], 100 + from[j]) << j;
        } else {
            for (int c = 0; c <= 20; ++c)
                EXPECT_EQ(t.record.namen[j][c], 26) << c;
        }
        // Cells 21..31 are nobody's business here.
        EXPECT_EQ(0, std::memcmp(t.record.namen[j] + 21, before.namen[j] + 21, 11 * sizeof(int32_t))) << j;
    }
    EXPECT_TRUE(sameColour(cellAt(t.screen, 3, 0), glyphColour(28, false)));
    EXPECT_TRUE(sameColour(cellAt(t.screen, 4, 0), glyphColour(3, false)));
    EXPECT_TRUE(sameColour(pixelAt(t.screen, 395, 95 + 90 + 10), digitColour(2)));
}

TEST_P(HighScore, OnlyAScoreAboveRowEightEnters)
{
    // The score must beat row 8, which holds 30; the 20 in entry 9 isn't asked. So 30 stays out
    // although it is more than 20, and 31 enters at row 8.
    struct Case {
        int score;
        const char* printed;
        bool enters;
    } cases[] = {{30, "tmp = 9\n", false}, {-1, "tmp = 9\n", false}, {31, "tmp = 8\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        HighScoreScreen t(GetParam());
        showLadder(t);
        config before = t.record;

        EXPECT_EQ(t.enter(c.score), c.printed);
        EXPECT_EQ(t.table->eingabe, c.enters);
        if (!c.enters) {
            EXPECT_EQ(t.table->zeile, 9);
            EXPECT_EQ(0, std::memcmp(&before, &t.record, sizeof before));
            EXPECT_TRUE(seam::log().empty()) << "nothing drawn, loaded or played";
            continue;
        }
        // With row 8 taken, only one entry moves: the old 30 and its name go to entry 9, and the
        // 20 there is lost.
        EXPECT_EQ(t.record.punkte[8], 31);
        EXPECT_EQ(t.record.punkte[9], 30);
        EXPECT_EQ(t.record.namen[9][0], 8);
        EXPECT_EQ(t.record.namen[9][20], 108);
        EXPECT_EQ(t.record.namen[8][0], 26);
        EXPECT_TRUE(sameColour(pixelAt(t.screen, 110, 332), arrowColour));
        EXPECT_TRUE(sameColour(cellAt(t.screen, 8, 0), glyphColour(28, false)));
    }
}

TEST_P(HighScore, AFreshTableTakesNoZero)
{
    HighScoreScreen t(GetParam());
    t.show();
    // The empty rows hold 0, and an equal score goes below them all, past row 8.
    EXPECT_EQ(t.enter(0), "tmp = 9\n");
    EXPECT_FALSE(t.table->eingabe);
}

TEST_P(HighScore, ButtonHighlightsComeAndGoWithoutSound)
{
    HighScoreScreen t(GetParam());
    t.show();
    seam::clearLog();
    highscore& h = *t.table;

    // The pointer is on the button's first pixel, and the highlight starts one pixel further up
    // and left, at (21, 437).
    h.ueberfahren(22, 438, t.screen);
    EXPECT_TRUE(sameColour(pixelAt(t.screen, 21, 437), newGameHighlight));
    EXPECT_TRUE(sameColour(pixelAt(t.screen, 20, 437), background));
    EXPECT_EQ(seam::logWith("SDL_UpdateRects"), std::vector<std::string>{"SDL_UpdateRects 21 437 8 6"});
    EXPECT_TRUE(h.markiert);
    EXPECT_FALSE(h.bereit);

    seam::clearLog();
    h.ueberfahren(570, 452, t.screen); // straight into the other button
    // A highlight is only drawn while bereit is set, and that takes a motion outside the buttons
    // first. Until then the first button's highlight stays.
    EXPECT_TRUE(seam::log().empty());

    h.ueberfahren(300, 445, t.screen);
    // Leaving a button repaints the whole screen from hintergrund, which must therefore hold the
    // table as well as the background.
    EXPECT_EQ(seam::log(), std::vector<std::string>{"SDL_UpdateRects 0 0 640 480"});
    EXPECT_TRUE(sameColour(pixelAt(t.screen, 21, 437), background));
    EXPECT_TRUE(sameColour(cellAt(t.screen, 0, 0), glyphColour(27, false))) << "the table survives";
    EXPECT_FALSE(h.markiert);
    EXPECT_TRUE(h.bereit);

    seam::clearLog();
    h.ueberfahren(301, 445, t.screen);
    // With no highlight to remove, another motion outside the buttons draws nothing.
    EXPECT_TRUE(seam::log().empty());

    h.ueberfahren(570, 452, t.screen);
    EXPECT_TRUE(sameColour(pixelAt(t.screen, 523, 437), menuHighlight));
    EXPECT_TRUE(sameColour(pixelAt(t.screen, 522, 437), background));
    EXPECT_TRUE(seam::logWith("Mix_PlayChannelTimed").empty());
}

TEST_P(HighScore, MissingPicturesNeverCrash)
{
    const char* files[] = {"images/highscore.png", "images/int1.png", "images/kabc.png", "images/gabc.png",
                           "images/pfeil.png",     "images/menu1.png", "sounds/winner.wav"};
    for (bool all : {false, true}) {
        for (const char* missing : files) {
            SCOPED_TRACE(std::string(missing) + (all ? " and all others" : ""));
            HighScoreScreen t(GetParam());
            // The pointers can be compared directly, as both come from the same array. The
            // failures are set before show, so that they also meet the loads made there.
            for (const char* f : files)
                if (all || f == missing)
                    seam::failLoads(f);
            t.show();
            t.enter(400);
            // Letters count from a as 0, so q is stored as 16.
            t.table->taste(t.screen, t.record, seam::keyDown(SDLK_q));
            t.table->ueberfahren(30, 440, t.screen);
            t.table->ueberfahren(300, 300, t.screen);

            // A file is loaded either as a picture or as a sound, so one of the two counts is
            // zero. Two tries in all means one retry and no further ones, even though later calls
            // need the file again.
            EXPECT_EQ(seam::logWith(std::string("IMG_Load ") + missing).size() +
                          seam::logWith(std::string("SDL_RWFromFile ") + missing).size(),
                      2u)
                << "tried once more";
            // Whatever is missing, the table still takes the score and the name.
            EXPECT_EQ(t.record.punkte[0], 400);
            EXPECT_EQ(t.record.namen[0][0], 16);
            EXPECT_EQ(t.table->spalte, 1);
            if (!all && std::string(missing) == "images/highscore.png") {
                // Drawn on black instead, and kept through a repaint.
                EXPECT_TRUE(sameColour(pixelAt(t.screen, 5, 5), Rgb{0, 0, 0}));
                EXPECT_TRUE(sameColour(pixelAt(t.screen, 110, 92), arrowColour));
                EXPECT_TRUE(sameColour(cellAt(t.screen, 0, 0), glyphColour(16, false)));
                EXPECT_TRUE(sameColour(pixelAt(t.screen, 395, 105), digitColour(4)));
            }
        }
    }
}

TEST_P(HighScore, DamagedRecordNeverLeavesTheTableOrThePictures)
{
    // The fixed seed gives the same values on each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1000, -101, -100, -1, 0, 28, 29, 99,
                            100,     128,         129,   999,  1000, 1128, INT_MAX - 100, INT_MAX};
    auto anyValue = [&]() {
        switch (random() % 3) {
        case 0: return extremes[random() % (sizeof extremes / sizeof extremes[0])];
        // These values run from -50 to 249, across the borders of both alphabets' codes.
        case 1: return int(random() % 300) - 50;
        default: return int(random());
        }
    };
    const SDLKey keys[] = {SDLK_a, SDLK_z, SDLK_SPACE, SDLK_PERIOD, SDLK_UNDERSCORE, SDLK_BACKSPACE, SDLK_RETURN};
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        HighScoreScreen t(GetParam());
        for (auto& name : t.record.namen)
            for (auto& cell : name)
                cell = anyValue();
        for (auto& score : t.record.punkte)
            score = anyValue();
        // The copy is taken after the damage, since the point is what the table changes and not
        // what the record held when fresh.
        config before = t.record;
        t.show();
        // The random score may enter or not, so the keys below meet both a table open for typing
        // and a closed one.
        t.enter(anyValue());
        for (int k = 0; k < 60; ++k) {
            SDLKey sym = keys[random() % (sizeof keys / sizeof keys[0])];
            t.table->taste(t.screen, t.record, seam::keyDown(sym, random() % 2 ? KMOD_LSHIFT : KMOD_NONE));
            // Whatever the keys and codes, spalte stays on one of the twenty cells; a step outside
            // stops the test before the next key is sent.
            ASSERT_GE(t.table->spalte, 0);
            ASSERT_LE(t.table->spalte, 19);
        }
        // A last full drawing shows the record as the typing left it, without relying on what
        // single keys drew.
        t.table->tabelleZeichnen(t.screen, t.record);

        // Every shown cell holds some glyph of either strip; nothing outside the name's cells moved.
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 20; ++c) {
                Rgb shown = cellAt(t.screen, r, c);
                bool known = false;
                for (int g = 0; g <= 28; ++g)
                    known = known || sameColour(shown, glyphColour(g, false)) || sameColour(shown, glyphColour(g, true));
                EXPECT_TRUE(known) << r << "," << c << ": " << shown.r << " " << shown.g << " " << shown.b;
            }
        }
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(0, std::memcmp(t.record.namen[j] + 21, before.namen[j] + 21, 11 * sizeof(int32_t)));
        EXPECT_EQ(t.record.sound, before.sound);
        EXPECT_EQ(t.record.musik, before.musik);
        EXPECT_EQ(0, std::memcmp(t.record.kennung, before.kennung, sizeof before.kennung));
    }
}

// Runs each TEST_P above once per depth, which the tests read with GetParam. HighScoreButtons is a
// plain TEST and isn't repeated.
INSTANTIATE_TEST_SUITE_P(, HighScore, bothDepths, depthName);
