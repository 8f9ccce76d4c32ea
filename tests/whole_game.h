// The whole program under test: a whole game's script and the fixture that runs it (press points in presses.h).
#pragma once
#include "app/spiel.h"
#include "depths.h"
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

// The whole program in a scratch folder (with the game's own pictures and sounds, or none) and a clean seam,
// on a display of the given depth: the game opens its window at that depth (see seam::displayDepth).
class WholeProgram : public testing::Test {
protected:
    explicit WholeProgram(bool withMedia = true, bool inMemory = false, int depth = shippingDepth)
        : dir(withMedia, inMemory), depth(depth)
    {
    }
    void SetUp() override
    {
        seam::reset();
        seam::displayDepth(depth);
    }

    // Starts the program, which runs the scripted events until they are used up; what it printed is kept.
    // The window must have the display's depth, or the test would not run where it says it does.
    std::unique_ptr<spiel> run();

    WorkDir dir;
    const int depth;
    std::string out, err;
};

// The whole program at each depth of the game's window: a suite of these runs every test at both
// (INSTANTIATE_TEST_SUITE_P(, Suite, bothDepths, depthName), from depths.h).
class WholeProgramAtEachDepth : public testing::WithParamInterface<int>, public WholeProgram {
protected:
    explicit WholeProgramAtEachDepth(bool withMedia = true, bool inMemory = false)
        : WholeProgram(withMedia, inMemory, GetParam())
    {
    }
};
