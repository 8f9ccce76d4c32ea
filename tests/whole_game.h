// The whole program under test: its press points, a whole game's script, and the fixture that runs it.
#pragma once
#include "app/spiel.h"
#include "core/layout.h"
#include "seam.h"
#include "support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct Point {
    int x, y;
};

// Where the screens take their presses: the middle of each place in the game's layout.
namespace at {
inline constexpr Point middle(const layout::Area& a)
{
    return {(a.left + a.right) / 2, (a.top + a.bottom) / 2};
}
constexpr Point cup = {layout::cupAt.x + 10, layout::cupAt.y + 15};
constexpr Point toolbarNewGame = middle(layout::toolbarNewGame);
constexpr Point toolbarMenu = middle(layout::toolbarMenu);
constexpr Point menuNewGame = middle(layout::menuNewGame.area);
constexpr Point menuSound = middle(layout::menuSoundEffects.area);
constexpr Point menuMusic = middle(layout::menuMusic.area);
constexpr Point menuHighScores = middle(layout::menuHighScores.area);
constexpr Point menuManual = middle(layout::menuManual.area);
constexpr Point menuQuit = middle(layout::menuQuit.area);
constexpr Point tableNewGame = middle(layout::tableNewGame.area);
constexpr Point tableMenu = middle(layout::tableMenu.area);
constexpr Point tableElsewhere = {300, 300}; /* a press beside the buttons saves the typed name */
constexpr Point manualBack = middle(layout::manualBack);

// The middle height of category row n (1..13) of the sheet.
inline int rowY(int n)
{
    return layout::rowY[n] + 10;
}
// A press on row n's label.
inline Point row(int n)
{
    return {layout::upperLabelX + 3, rowY(n)}; // on the labels of the upper rows and the lower ones alike
}
} // namespace at

// A left press at p.
void click(Point p);

// Rolls and picks the thirteen rows in turn: the last pick ends the game and opens the high-score table,
// where a score above the table's last row waits for its name.
void scriptThirteenTurns();

// The program's event loop is private to it. Tests that resume it on the same object after more events
// call it through this.
using Schleife = void (spiel::*)();
Schleife schleifeVon();

// The whole program in a scratch folder (with the game's own pictures and sounds, or none) and a clean seam.
class WholeProgram : public testing::Test {
protected:
    explicit WholeProgram(bool withMedia = true, bool inMemory = false) : dir(withMedia, inMemory) {}
    void SetUp() override { seam::reset(); }

    // Starts the program, which runs the scripted events until they are used up; what it printed is kept.
    std::unique_ptr<spiel> run();

    WorkDir dir;
    std::string out, err;
};
