// The whole program under test: a whole game's script and the fixture that runs it (press points in presses.h).
#pragma once
#include "app/spiel.h"
#include "presses.h"
#include "seam.h"
#include "support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
