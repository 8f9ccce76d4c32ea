// The event loop's state machine: each press, motion and key on each screen, the changes of screen, the saves.
#include "sheet/block.h"
#include "core/config.h"
#include "highscore/highscore.h"
#include "field/screenW.h"
#include "seam.h"
#include "app/spiel.h"
#include "support.h"
#include "whole_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

size_t saves()
{
    return seam::logWith("rename").size();
}

// The program with its settings at their defaults, already saved once.
class Loop : public WholeProgramAtEachDepth {
protected:
    void SetUp() override
    {
        defaultRecord().schreiben();
        WholeProgramAtEachDepth::SetUp();
    }
};

// The log without screen updates, loads and effects: the pauses, fades and tunes a change of screen is made of.
std::vector<std::string> withoutDrawsAndLoads(const std::vector<std::string>& log)
{
    std::vector<std::string> kept;
    for (const std::string& line : log)
        if (line.rfind("SDL_UpdateRects", 0) != 0 && line.rfind("IMG_Load", 0) != 0 &&
            line.rfind("SDL_RWFromFile", 0) != 0 && line.rfind("Mix_PlayChannelTimed", 0) != 0)
            kept.push_back(line);
    return kept;
}

std::vector<std::string> repeat(const std::string& line, int n)
{
    return std::vector<std::string>(size_t(n), line);
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<std::string> fadeOut = join({{"SDL_SetAlpha 65536 50"}, repeat("SDL_Delay 5", 15)});
std::vector<std::string> fadeIn()
{
    return join({{"SDL_SetAlpha 65536 50", "SDL_SetAlpha 0 0"}, repeat("SDL_Delay 10", 15), {"SDL_SetAlpha 0 0"}});
}

// The log of a script's one change of screen, from its fade out to the end, without draws and loads.
std::vector<std::string> changeOfScreen()
{
    auto log = withoutDrawsAndLoads(seam::log());
    auto from = std::find(log.begin(), log.end(), "SDL_Delay 5") - 1;
    return std::vector<std::string>(from, log.end());
}

} // namespace

TEST_P(Loop, DraggedDieFollowsMotionLeftAndUpButNotFastMotionRightOrDown)
{
    seam::setPointer(360, 330);
    seam::motion(360, 330, false);   // button up: ready to pick
    seam::motion(350, 320, true);    // onto die 1 at (340, 309)
    seam::motion(354, 320, true);    // 4 px right: not followed
    seam::motion(254, 320, true);    // 100 px left: followed, stops at the tray's edge
    seam::motion(254, 220, true);    // 100 px up: followed
    auto game = run();
    wuerfel& die = game->spielfeld->wuerfelArray[1];
    EXPECT_EQ(game->spielfeld->auswahl, 1);
    EXPECT_EQ(die.getX(), 325);
    EXPECT_EQ(die.getY(), 210);
    EXPECT_FALSE(die.imWurf);
}

TEST_P(Loop, HeldMotionThatIsNotFollowedLeavesTheDieWhereItWas)
{
    seam::setPointer(360, 330);
    seam::motion(360, 330, false);
    seam::motion(350, 320, true);
    seam::motion(354, 324, true);    // 4 px right and down
    auto game = run();
    EXPECT_EQ(game->spielfeld->wuerfelArray[1].getX(), 340);
    EXPECT_EQ(game->spielfeld->wuerfelArray[1].getY(), 310);
}

TEST_P(Loop, PressesOnTheCupRollAndOnARowEnterTheTurn)
{
    click(at::cup);
    click(at::row(13));
    auto game = run();
    EXPECT_EQ(game->spielblock->eingetragen, 1);
    EXPECT_FALSE(game->spielblock->buttonArray[13].getFrei());
    EXPECT_EQ(game->spielfeld->wuerfe, 3) << "the next turn began";
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(game->spielfeld->wuerfelArray[i].wert, 0);
    EXPECT_GT(game->spielblock->feldArray[17].wert, 5) << "chance of five rolled dice";
    EXPECT_EQ(saves(), 0u) << "the game screen never saves";
}

TEST_P(Loop, ToolbarNewGameKeepsTheTuneAndMakesAFreshGame)
{
    click(at::row(1));
    click(at::toolbarNewGame);
    auto game = run();
    EXPECT_EQ(changeOfScreen(), join({fadeOut, fadeIn()}));
    EXPECT_EQ(game->zustand, 1);
    EXPECT_EQ(game->spielblock->eingetragen, 0);
    EXPECT_TRUE(game->spielblock->buttonArray[1].getFrei());
    EXPECT_EQ(saves(), 0u);
}

TEST_P(Loop, MenuFromTheToolbarRestartsTheMenuTuneAndKeepsTheGame)
{
    click(at::toolbarMenu);
    auto game = run();
    EXPECT_EQ(changeOfScreen(),
              join({fadeOut, {"Mix_HaltMusic", "Mix_FreeMusic", "Mix_LoadMUS sounds/track2.mod", "Mix_PlayMusic -1"},
                    fadeIn()}));
    EXPECT_EQ(game->zustand, 2);
    EXPECT_NE(game->spielfeld, nullptr);
    EXPECT_NE(game->spielblock, nullptr);
    EXPECT_EQ(game->rangliste, nullptr);
    EXPECT_EQ(saves(), 0u);
}

TEST_P(Loop, EveryPressInTheMenuSavesExceptQuit)
{
    click(at::toolbarMenu);
    seam::press(10, 10);         // no item
    click(at::menuSoundEffects);        // sound off
    click(at::menuSoundEffects);        // sound on
    click(at::menuMusic);        // music off
    click(at::menuMusic);        // music on
    auto game = run();
    EXPECT_EQ(saves(), 5u);
    EXPECT_EQ(game->cfg.sound, 1);
    EXPECT_EQ(game->cfg.musik, 1);
    EXPECT_EQ(seam::logWith("Mix_HaltMusic").size(), 2u);    // the change, then music off
    EXPECT_EQ(seam::logWith("Mix_PlayMusic").size(), 3u);    // start-up, the change, music on
    config saved;
    ASSERT_EQ(saved.lesen(), 0);
    EXPECT_EQ(saved.musik, 1);
}

TEST_P(Loop, SwitchValuesOtherThanZeroAndOneBecomeOne)
{
    config odd = defaultRecord();
    odd.sound = 5;
    odd.musik = -3;
    odd.schreiben();
    click(at::toolbarMenu);
    click(at::menuSoundEffects);
    click(at::menuMusic);
    auto game = run();
    EXPECT_EQ(game->cfg.sound, 1);
    EXPECT_EQ(game->cfg.musik, 1);
    config saved;
    ASSERT_EQ(saved.lesen(), 0);
    EXPECT_EQ(saved.sound, 1);
    EXPECT_EQ(saved.musik, 1);
}

TEST_P(Loop, MusicOffLoadsTunesWithoutPlayingThemUntilSwitchedOn)
{
    click(at::toolbarMenu);
    click(at::menuMusic);        // music off
    click(at::menuNewGame);      // loads track1 silently
    click(at::toolbarMenu);      // back to the menu: loads track2 silently
    auto game = run();
    EXPECT_EQ(game->cfg.musik, 0);
    EXPECT_EQ(seam::logWith("Mix_PlayMusic").size(), 2u) << "start-up and the first change only";
    EXPECT_EQ(seam::logWith("Mix_LoadMUS").back(), "Mix_LoadMUS sounds/track2.mod");
}

TEST_P(Loop, ManualPageRestartsTheMenuTuneOnTheWayBack)
{
    click(at::toolbarMenu);
    click(at::menuManual);
    seam::press(300, 300);           // nothing on the manual page but its back field
    seam::key(SDLK_a);
    seam::motion(10, 10, false);
    auto game = run();
    EXPECT_EQ(game->zustand, 4);
    EXPECT_EQ(saves(), 1u);
    size_t loads = seam::logWith("Mix_LoadMUS").size();

    seam::reset();
    testing::internal::CaptureStdout();
    // Continue the same program: the loop is entered again only through a new object,
    // so the way back is checked on the object's own operation.
    EXPECT_TRUE(game->leisteKlick(at::manualBack.x, at::manualBack.y));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(game->zustand, 2);
    EXPECT_EQ(seam::logWith("Mix_LoadMUS"), std::vector<std::string>{"Mix_LoadMUS sounds/track2.mod"});
    EXPECT_GT(loads, 0u);
}

// The press that opens the table reaches the table too and saves again; every press on the table saves.
// Back to the menu the tune plays on; a new game starts its tune only once the game is drawn.
TEST_P(Loop, HighScoresFromTheMenuAndTheWaysOnFromThem)
{
    const struct {
        const char* way;
        std::vector<Point> onTheTable;
        int zustand;
        size_t saves, tuneLoads;
    } cases[] = {
        {"into the table", {}, inRangliste, 2, 2},
        {"back to the menu", {at::tableMenu}, imMenue, 3, 2},
        {"a new game", {at::tableNewGame}, imSpiel, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        defaultRecord().schreiben();
        seam::reset();
        click(at::toolbarMenu);
        click(at::menuHighScores);
        for (Point p : c.onTheTable)
            click(p);
        auto game = run();
        EXPECT_EQ(game->zustand, c.zustand);
        EXPECT_EQ(saves(), c.saves);
        EXPECT_EQ(seam::logWith("Mix_LoadMUS").size(), c.tuneLoads) << "start-up, the way into the menu, a new game";
        if (c.zustand != inRangliste) {
            EXPECT_EQ(game->rangliste, nullptr);
        } else {
            ASSERT_NE(game->rangliste, nullptr);
            EXPECT_FALSE(game->rangliste->eingabe);
        }
        if (c.zustand == imSpiel) {
            auto log = seam::log();
            auto load = std::find(log.rbegin(), log.rend(), "Mix_LoadMUS sounds/track1.xm").base() - 1;
            ASSERT_GT(load, log.begin()) << "loaded at start-up and again for the new game";
            auto sheetDrawn = std::find(load, log.end(), "IMG_Load images/cha.png");
            auto play = std::find(load, log.end(), "Mix_PlayMusic -1");
            EXPECT_LT(sheetDrawn, play);
            EXPECT_NE(play, log.end());
        }
    }
}

TEST_P(Loop, EscapeOnTheTableEndsAtOnce)
{
    EXPECT_EXIT(
        {
            click(at::toolbarMenu);
            click(at::menuHighScores);
            seam::key(SDLK_ESCAPE);
            testing::internal::CaptureStdout(); // the death test holds standard error itself
            spiel game;
            std::_Exit(7); // the loop ran dry: the escape did not end the program
        },
        testing::ExitedWithCode(0), "");
}

// A whole game: thirteen rolls and picks, the table, a typed name, the click that saves it.
TEST_P(Loop, WholeGameEntersTheScoreAndSavesTheTypedName)
{
    scriptThirteenTurns();
    seam::key(SDLK_w, KMOD_LSHIFT);
    seam::key(SDLK_u);
    seam::key(SDLK_x, KMOD_RSHIFT);
    click(at::tableElsewhere);
    auto game = run();
    ASSERT_EQ(game->zustand, 3);
    int score = game->spielblock->feldArray[17].wert - 1;
    EXPECT_GT(score, 0);
    EXPECT_EQ(game->cfg.punkte[0], score);
    EXPECT_EQ(game->rangliste->zeile, 0);
    config saved;
    ASSERT_EQ(saved.lesen(), 0);
    EXPECT_EQ(saved.punkte[0], score);
    EXPECT_EQ(saved.namen[0][0], 122);
    EXPECT_EQ(saved.namen[0][1], 20);
    EXPECT_EQ(saved.namen[0][2], 123);
    EXPECT_EQ(saved.namen[0][3], 26);
    EXPECT_EQ(saved.punkte[1], 0);
    EXPECT_EQ(saved.namen[1][0], 27);
    // Game over saves twice (the change and the press handed on), the press once more.
    EXPECT_EQ(saves(), 3u);
    // The table's tune starts before the game screen fades out.
    auto log = withoutDrawsAndLoads(seam::log());
    auto tune = std::find(log.begin(), log.end(), "Mix_LoadMUS sounds/track2.mod");
    ASSERT_NE(tune, log.end());
    EXPECT_EQ(std::vector<std::string>(tune + 1, tune + 2 + int(fadeOut.size())),
              join({{"Mix_PlayMusic -1"}, fadeOut}));
}

TEST_P(Loop, NewGameFromTheMenuStartsItsTuneBeforeTheGameFadesIn)
{
    click(at::toolbarMenu);
    click(at::menuNewGame);
    auto game = run();
    EXPECT_EQ(game->zustand, 1);
    EXPECT_EQ(saves(), 1u);
    auto log = withoutDrawsAndLoads(seam::log());
    auto tune = std::find(log.begin(), log.end(), "Mix_LoadMUS sounds/track1.xm");
    tune = std::find(tune + 1, log.end(), "Mix_LoadMUS sounds/track1.xm");
    ASSERT_NE(tune, log.end());
    auto play = std::find(tune, log.end(), "Mix_PlayMusic -1");
    auto fade = std::find(tune, log.end(), "SDL_Delay 10");
    EXPECT_LT(play, fade);
}

TEST_P(Loop, EscapeAfterTypingLosesTheTypedNameButNotTheScore)
{
    EXPECT_EXIT(
        {
            scriptThirteenTurns();
            seam::key(SDLK_q);
            seam::key(SDLK_ESCAPE);
            testing::internal::CaptureStdout(); // the death test holds standard error itself
            spiel game;
            std::_Exit(7); // the loop ran dry: the escape did not end the program
        },
        testing::ExitedWithCode(0), "");
    config saved;
    ASSERT_EQ(saved.lesen(), 0);
    EXPECT_GT(saved.punkte[0], 0);
    EXPECT_EQ(saved.namen[0][0], 26) << "the name was not saved";
}

INSTANTIATE_TEST_SUITE_P(, Loop, bothDepths, depthName);
