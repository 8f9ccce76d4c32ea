// Long play: whole games and hundreds of changes of screen on one program, with the heap watched.
#include "core/config.h"
#include "seam.h"
#include "app/spiel.h"
#include "support.h"
#include "whole_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds on the heap now: the screen objects, the sounds and the pictures, all of them
// converted into surfaces that SDL allocates.
size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

long residentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// A whole game with a name typed and saved; it ends on the high-score table.
void scriptWholeGame()
{
    scriptThirteenTurns();
    seam::key(SDLK_a);
    seam::key(SDLK_b, KMOD_LSHIFT);
    click(at::tableElsewhere);   // saves the name
}

// Ten changes of screen, from the menu back to the menu, through every kind of change but game over and quit.
void scriptTenChanges()
{
    click(at::menuManual);
    click(at::manualBack);
    click(at::menuHighScores);
    click(at::tableNewGame);
    click(at::toolbarNewGame);
    click(at::toolbarMenu);
    click(at::menuNewGame);
    click(at::toolbarMenu);
    click(at::menuHighScores);
    click(at::tableMenu);
}

// Plays in memory where it can, as the storm does: the games over save too.
class LongPlay : public WholeProgramAtEachDepth {
protected:
    LongPlay() : WholeProgramAtEachDepth(true, true) {}

    // Runs the scripted events on the same program and empties the log afterwards.
    void play(spiel& game)
    {
        (game.*schleifeVon())();
        ASSERT_EQ(seam::pending(), 0);
        seam::clearLog();
    }
};

} // namespace

// A whole game, then 200 changes of screen with two more games over among them: the heap must not grow.
TEST_P(LongPlay, MemoryStaysFlatOverTwoHundredChangesOfScreen)
{
    auto game = run();   // no events yet: start-up only
    ASSERT_EQ(game->zustand, imSpiel);
    testing::internal::CaptureStdout();
    scriptWholeGame();
    click(at::tableMenu);
    play(*game);
    ASSERT_EQ(game->zustand, imMenue);
    EXPECT_GT(game->cfg.punkte[0], 0) << "the game went over and its score entered";
    // A few rounds first: every picture kept for the changes of screen is loaded, and the libraries'
    // own buffers have grown to their size.
    for (int round = 0; round < 3; ++round) {
        scriptTenChanges();
        play(*game);
    }

    const size_t heapBefore = heapInUse();
    const long rssBefore = residentKb();
    size_t heapLow = heapBefore, heapHigh = heapBefore;
    int changes = 0;
    for (int round = 1; round <= 20; ++round) {
        if (round % 10 == 0) {
            click(at::menuNewGame);   // a new game, played to its end, then back to the menu
            scriptWholeGame();
            click(at::tableMenu);
            play(*game);
            ASSERT_EQ(game->zustand, imMenue);
            changes += 3;
        }
        // The new games of a round let the played sheet go, and the round ends in the menu: each round
        // ends alike.
        scriptTenChanges();
        play(*game);
        changes += 10;
        ASSERT_EQ(game->zustand, imMenue) << "round " << round;
        heapLow = std::min(heapLow, heapInUse());
        heapHigh = std::max(heapHigh, heapInUse());
    }
    const size_t heapAfter = heapInUse();
    const long rssAfter = residentKb();
    testing::internal::GetCapturedStdout();

    std::printf("[ memory   ] %d changes of screen, 2 of them games over: heap %zu -> %zu bytes (lowest %zu, highest %zu), "
                "resident %ld -> %ld kB\n",
                changes, heapBefore, heapAfter, heapLow, heapHigh, rssBefore, rssAfter);
    // A picture left behind by each change, or by each round of ten, would add far more. The little that
    // grows is the test's own: the seam remembers the file name of every sound at each new address.
    EXPECT_LT(heapAfter, heapBefore + 128 * 1024);
}

INSTANTIATE_TEST_SUITE_P(, LongPlay, bothDepths, depthName);
