// The whole program under test: its press points, a whole game's script, and the fixture that runs it.
#pragma once
#include "app/spiel.h"
#include "seam.h"
#include "support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct Point {
    int x, y;
};

// Where the screens take their presses.
namespace at {
const Point cup = {545, 295};
const Point toolbarNewGame = {200, 18};
const Point toolbarMenu = {120, 18};
const Point menuNewGame = {300, 138};
const Point menuSound = {300, 170};
const Point menuMusic = {300, 205};
const Point menuHighScores = {300, 245};
const Point menuManual = {300, 285};
const Point menuQuit = {300, 360};
const Point tableNewGame = {80, 445};
const Point tableMenu = {540, 445};
const Point tableElsewhere = {300, 300}; /* a press beside the buttons saves the typed name */
const Point manualBack = {580, 450};

// The middle height of category row n (1..13) of the sheet: six upper rows, a gap, seven lower ones.
inline int rowY(int n)
{
    return n <= 6 ? 16 + 24 * n + 8 : 85 + 25 * n + 8;
}
// A press on row n's label.
inline Point row(int n)
{
    return {140, rowY(n)};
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
