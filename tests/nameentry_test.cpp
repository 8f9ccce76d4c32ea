// Typing a name into a new high-score row: the codes in the record and the glyphs on the screen.
#include "depths.h"
#include "highscore_fixture.h"
#include "seam.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace tableMedia;

namespace {

// The tests press keys on a high-score table and compare the codes in the record, the glyphs on
// both surfaces and the cursor column. NameEntry's SetUp enters a score first, which opens row 2
// for typing, then empties the call log, so that an empty log after a key shows that the key
// caused no logged call. Codes 0 to 25 stand for a to z, 26 for the blank and 27 for the full
// stop, and typing with a shift key held adds 100. NameEntryInactive sends keys to a table shown
// without a new score.
const int blank = 26, underscore = 28;

// The high-score screen after a finished game's score entered row 2, at each depth of the game's window.
class NameEntry : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The new score of 220 falls between 250 and 200, so it lands in row 2, counted from 0.
        // The helpers below use that row as a fixed number and depend on these scores.
        setScores(record, {300, 250, 200, 150, 100, 50, 40, 30, 20, 10});
        tableScreen.show();
        EXPECT_EQ(tableScreen.enter(220), "tmp = 2\n");
        // Showing the table and entering the score may log calls of their own, which must not
        // count against the tests that expect an empty log.
        seam::clearLog();
    }

    // The modifier is an int because or-ing two KMOD flags gives an int in C++; it is cast back
    // only here.
    void type(SDLKey sym, int mod = KMOD_NONE) { table->taste(screen, record, seam::keyDown(sym, SDLMod(mod))); }

    void typeLetters(const char* letters)
    {
        // SDL's key symbols for lower-case letters equal their ASCII codes, so each character can
        // be cast straight to a key.
        for (const char* l = letters; *l; ++l)
            type(SDLKey(*l));
    }

    int32_t cell(int c) const { return record.namen[2][c]; }
    Rgb shown(int c) const { return cellAt(screen, 2, c); }
    // The cell shows the glyph on the screen and on the background copy alike.
    void expectGlyph(int c, int glyph, bool upper)
    {
        EXPECT_TRUE(sameColour(shown(c), glyphColour(glyph, upper))) << "cell " << c;
        EXPECT_TRUE(sameColour(cellAt(table->hintergrund, 2, c), glyphColour(glyph, upper))) << "cell " << c;
    }

    // Must be declared before the three members below, which are initialised from it in order of
    // declaration.
    HighScoreScreen tableScreen{GetParam()};
    SDL_Surface* const screen = tableScreen.screen;
    config& record = tableScreen.record;
    std::unique_ptr<highscore>& table = tableScreen.table;
};

class NameEntryInactive : public testing::TestWithParam<int> {};

} // namespace

TEST_P(NameEntry, LetterShiftedLetterAndFullStop)
{
    ASSERT_EQ(table->zeile, 2);
    // The cursor waiting before any key is the underscore of the lower-case set. Once a key has
    // moved it, it is drawn from the upper-case set, as the check of cell 3 below expects.
    expectGlyph(0, underscore, false);
    type(SDLK_a);
    type(SDLK_b, KMOD_LSHIFT);
    type(SDLK_PERIOD);

    EXPECT_EQ(cell(0), 0);
    EXPECT_EQ(cell(1), 101);
    EXPECT_EQ(cell(2), 27);
    EXPECT_EQ(cell(3), blank) << "the cursor cell stays blank in the record";
    EXPECT_EQ(table->spalte, 3);
    expectGlyph(0, 0, false);
    expectGlyph(1, 1, true);
    expectGlyph(2, 27, false);
    expectGlyph(3, underscore, true);
    expectGlyph(4, blank, false);
}

TEST_P(NameEntry, OnlyTheShiftKeysGiveUpperCase)
{
    // q is letter 16, so either shift key gives 116, while Caps Lock or Ctrl alone leaves 16.
    // Shift also adds 100 to the space, the underscore and the full stop, which have no capital
    // form.
    struct Case {
        SDLKey key;
        int mod, code;
    } cases[] = {
        {SDLK_q, KMOD_RSHIFT, 116},          {SDLK_q, KMOD_CAPS, 16},          {SDLK_q, KMOD_LCTRL, 16},
        {SDLK_q, KMOD_LSHIFT | KMOD_CAPS, 116}, {SDLK_SPACE, KMOD_LSHIFT, 126}, {SDLK_UNDERSCORE, KMOD_NONE, 28},
        {SDLK_UNDERSCORE, KMOD_RSHIFT, 128}, {SDLK_z, KMOD_NONE, 25},          {SDLK_PERIOD, KMOD_LSHIFT, 127},
    };
    int c = 0;
    for (const Case& k : cases) {
        type(k.key, k.mod);
        EXPECT_EQ(cell(c), k.code) << "cell " << c;
        // Splits the code back into glyph and set: 116 is glyph 16 in upper case, 28 is glyph 28
        // in lower case.
        bool upper = k.code >= 100;
        expectGlyph(c, upper ? k.code - 100 : k.code, upper);
        ++c;
    }
    EXPECT_EQ(table->spalte, c);
}

TEST_P(NameEntry, TwentyFiveLettersFillTheNameAndReplaceTheLast)
{
    // The name has 20 cells. The letters a to s fill cells 0 to 18, and t to y all go into cell
    // 19, each replacing the one before, so y (24) remains.
    typeLetters("abcdefghijklmnopqrstuvwxy");
    for (int c = 0; c < 19; ++c) {
        EXPECT_EQ(cell(c), c);
        expectGlyph(c, c, false);
    }
    EXPECT_EQ(cell(19), 24);
    expectGlyph(19, 24, false);
    EXPECT_EQ(cell(20), blank) << "the name never reaches cell 20";
    EXPECT_EQ(table->spalte, 19);
    // No cursor after the full name: where a cell 20 would lie, the score's hundreds digit is untouched.
    EXPECT_TRUE(sameColour(pixelAt(screen, 395, 95 + 60 + 10), digitColour(2)));

    // With a full name the cursor column is 19 although that cell holds a letter. One backspace
    // therefore blanks cell 19 as well as cell 18, and the cursor reappears at 18.
    type(SDLK_BACKSPACE);
    EXPECT_EQ(cell(19), blank);
    EXPECT_EQ(cell(18), blank);
    EXPECT_EQ(table->spalte, 18);
    expectGlyph(19, blank, false);
    expectGlyph(18, underscore, true);
    expectGlyph(17, 17, false);
}

TEST_P(NameEntry, TwoBackspacesAfterThreeLetters)
{
    typeLetters("abc");
    type(SDLK_BACKSPACE);
    type(SDLK_BACKSPACE);
    EXPECT_EQ(cell(0), 0);
    EXPECT_EQ(cell(1), blank);
    EXPECT_EQ(cell(2), blank);
    EXPECT_EQ(table->spalte, 1);
    expectGlyph(0, 0, false);
    expectGlyph(1, underscore, true);
    expectGlyph(2, blank, false);

    // A redraw works from the record, where the cursor's cell is blank, so the underscore is gone
    // from cell 1 afterwards.
    table->tabelleZeichnen(screen, record);
    expectGlyph(0, 0, false);
    for (int c = 1; c < 20; ++c)
        expectGlyph(c, blank, false);
}

TEST_P(NameEntry, BackspaceOnTheFirstCellDoesNothing)
{
    config before = record;
    type(SDLK_BACKSPACE);
    EXPECT_EQ(0, std::memcmp(&before, &record, sizeof before));
    EXPECT_EQ(table->spalte, 0);
    EXPECT_TRUE(seam::log().empty());
    expectGlyph(0, underscore, false);

    // Here the second backspace meets column 0 after the cursor has moved once: the column stays
    // 0, but the cursor keeps its upper-case underscore.
    type(SDLK_a);
    type(SDLK_BACKSPACE);
    type(SDLK_BACKSPACE);
    EXPECT_EQ(table->spalte, 0);
    EXPECT_EQ(cell(0), blank);
    EXPECT_EQ(cell(1), blank);
    expectGlyph(0, underscore, true);
    expectGlyph(1, blank, false);
    EXPECT_EQ(record.namen[1][19], before.namen[1][19]) << "the row above is untouched";
}

TEST_P(NameEntry, KeysWithoutAnActionChangeNothing)
{
    typeLetters("ab");
    config before = record;
    seam::clearLog();
    // The bare numbers and the backquote probe the edges of the letter range: a to z are 97 to
    // 122, the backquote is 96, 123 is one past z, and 65 is the ASCII code of a capital A.
    const int others[] = {SDLK_RETURN, SDLK_KP_ENTER, SDLK_0, SDLK_9, SDLK_MINUS, SDLK_UP,  SDLK_F1,
                          SDLK_CAPSLOCK, SDLK_LSHIFT, SDLK_TAB, SDLK_DELETE, SDLK_BACKQUOTE, 65, 123};
    for (int k : others) {
        type(SDLKey(k));
        type(SDLKey(k), KMOD_LSHIFT);
    }
    EXPECT_EQ(0, std::memcmp(&before, &record, sizeof before));
    EXPECT_EQ(table->spalte, 2);
    EXPECT_TRUE(seam::log().empty());
}

TEST_P(NameEntry, RemovingAHighlightKeepsTheTypedNameCursorAndArrow)
{
    typeLetters("ok");
    table->ueberfahren(100, 445, screen);
    // Without this check the test could pass with no highlight ever drawn, and so nothing to
    // remove.
    ASSERT_TRUE(sameColour(pixelAt(screen, 21, 437), newGameHighlight));
    table->ueberfahren(100, 300, screen);

    EXPECT_TRUE(sameColour(pixelAt(screen, 21, 437), background));
    EXPECT_TRUE(sameColour(shown(0), glyphColour(14, false)));
    EXPECT_TRUE(sameColour(shown(1), glyphColour(10, false)));
    EXPECT_TRUE(sameColour(shown(2), glyphColour(underscore, true)));
    EXPECT_TRUE(sameColour(pixelAt(screen, 110, 92 + 60), arrowColour));
}

TEST_P(NameEntryInactive, TypingOnAVisitFromTheMenuChangesNothing)
{
    HighScoreScreen t(GetParam());
    t.show();
    config before = t.record;
    seam::clearLog();
    for (SDLKey k : {SDLK_a, SDLK_SPACE, SDLK_BACKSPACE, SDLK_PERIOD})
        t.table->taste(t.screen, t.record, seam::keyDown(k));
    EXPECT_EQ(0, std::memcmp(&before, &t.record, sizeof before));
    EXPECT_TRUE(seam::log().empty());
    // The first cell of row 0 shows a full stop before any typing, so glyph 27 means the name is
    // still the old one.
    EXPECT_TRUE(sameColour(cellAt(t.screen, 0, 0), glyphColour(27, false)));
}

INSTANTIATE_TEST_SUITE_P(, NameEntry, bothDepths, depthName);
INSTANTIATE_TEST_SUITE_P(, NameEntryInactive, bothDepths, depthName);
