// Start-up of the application and the ways the event loop ends.
#include "core/config.h"
#include "seam.h"
#include "app/spiel.h"
#include "support.h"
#include "whole_game.h"
#include "SDL_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace {

// Starts the whole program, in some tests under a script of events, and checks what it leaves:
// printed text, the settings file, logged SDL calls and window pixels. Events are queued through
// seam before the start, and a pending() of 0 afterwards shows that the loop took them all. Cases
// where the program must exit by itself run in a death test's child process. The default settings
// as bytes serve as the expected file or as the base for an altered one.
std::vector<unsigned char> defaultImage()
{
    std::vector<unsigned char> bytes(recordLayout::size);
    defaultRecord().inBytes(bytes.data());
    return bytes;
}

using StartUp = WholeProgramAtEachDepth;
using EventLoop = WholeProgramAtEachDepth;

} // namespace

TEST_P(StartUp, FirstStartCreatesTheSettingsAndShowsTheGame)
{
    setenv("HOME", "/home/player", 1);
    std::unique_ptr<spiel> s = run();

    // rfind from position 0 can match only at the start, so this checks a prefix and leaves later
    // output open.
    EXPECT_EQ(out.rfind("/home/player\nreset\n", 0), 0u) << out;
    EXPECT_EQ(err, "config file 'wuxal.conf' not found... using defaults\n");
    EXPECT_EQ(readFile("wuxal.conf"), defaultImage());
    EXPECT_EQ(s->zustand, 1);
    ASSERT_NE(s->screen, nullptr);
    EXPECT_EQ(s->screen->w, 640);
    EXPECT_EQ(s->screen->h, 480);
    EXPECT_EQ(s->screen->format->BitsPerPixel, depth) << "the display's depth, 16 bits where it has no more";
    EXPECT_EQ(seam::logWith("Mix_LoadMUS").at(0), "Mix_LoadMUS sounds/track1.xm");
    EXPECT_EQ(seam::logWith("Mix_PlayMusic").size(), 1u);
}

TEST_P(StartUp, ExistingSettingsAreTakenAsTheyAreAndNotWritten)
{
    std::vector<unsigned char> bytes = defaultImage();
    bytes[recordLayout::lowByte(recordLayout::scores)] = 77;
    bytes[recordLayout::lowByte(recordLayout::music)] = 0;
    writeFile("wuxal.conf", bytes);
    // Read-only mode does not bind root, nor does it stop a rename over the file, so inode and
    // bytes are compared as well.
    ASSERT_EQ(chmod("wuxal.conf", 0444), 0);
    struct stat before;
    stat("wuxal.conf", &before);

    setenv("HOME", "/root", 1);
    std::unique_ptr<spiel> s = run();

    EXPECT_EQ(out, "/root\n");
    EXPECT_EQ(err, "");
    EXPECT_EQ(s->cfg.punkte[0], 77);
    EXPECT_EQ(s->cfg.musik, 0);
    EXPECT_TRUE(seam::logWith("Mix_PlayMusic").empty()) << "music is off";
    struct stat after;
    stat("wuxal.conf", &after);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(readFile("wuxal.conf"), bytes);
}

TEST_P(StartUp, WithoutHomePrintsAnEmptyLine)
{
    unsetenv("HOME");
    std::unique_ptr<spiel> s = run();
    EXPECT_EQ(out.rfind("\nreset\n", 0), 0u) << out;
}

TEST_P(StartUp, DrawsTheGameBackground)
{
    std::unique_ptr<spiel> s = run();
    SDL_Surface* picture = IMG_Load("images/background.png");
    ASSERT_NE(picture, nullptr);
    // At 16 bits a colour loses low bits, so the expected picture gets the window's format before
    // its pixels are compared.
    SDL_Surface* converted = SDL_ConvertSurface(picture, s->screen->format, 0);
    for (auto [x, y] : {std::pair{5, 5}, std::pair{40, 240}, std::pair{630, 470}, std::pair{639, 0}})
        EXPECT_TRUE(sameColour(pixelAt(s->screen, x, y), pixelAt(converted, x, y), 0)) << x << "," << y;
    SDL_FreeSurface(converted);
    SDL_FreeSurface(picture);
}

TEST_P(StartUp, RunsWithoutAnyMedia)
{
    WorkDir bare(false);
    seam::motion(100, 100, false);
    seam::press(300, 300);
    std::unique_ptr<spiel> s = run();
    EXPECT_EQ(s->zustand, 1);
    EXPECT_EQ(seam::pending(), 0);
}

TEST_P(StartUp, UnwritableDirectoryStillPlays)
{
    // Creating a file under /proc fails even for root, which brings out both messages: nothing to
    // read and nowhere to save.
    ASSERT_EQ(chdir("/proc"), 0);
    setenv("HOME", "/h", 1);
    std::unique_ptr<spiel> s = run();
    EXPECT_EQ(out.rfind("/h\nreset\n", 0), 0u) << out;
    EXPECT_EQ(err, "config file 'wuxal.conf' not found... using defaults\n"
                   "cannot access config file 'wuxal.conf' to save settings\n");
    EXPECT_EQ(s->cfg.sound, 1);
    EXPECT_EQ(s->zustand, 1);
    // The working directory belongs to the process and would otherwise stay /proc for later tests.
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
}

TEST(EndingDeathTest, EscapeCloseAndTheQuitFieldEndWithStatusZeroWithoutSaving)
{
    // The child forks from a process that has not started SDL yet, so it shares this directory.
    struct Case {
        const char* name;
        void (*script)();
    } cases[] = {
        {"escape", [] { seam::key(SDLK_ESCAPE); }},
        {"close", [] { seam::quit(); }},
        {"quit field top left", [] { seam::press(11, 9); }},
        {"quit field bottom right", [] { seam::press(74, 28); }},
    };
    for (const Case& c : cases) {
        WorkDir dir;
        std::vector<unsigned char> bytes = defaultImage();
        // The 5 sets the file apart from the defaults, so writing default settings over it would
        // show after the exit.
        bytes[recordLayout::lowByte(recordLayout::scores)] = 5;
        writeFile("wuxal.conf", bytes);
        // The constructor runs the loop, so a script that ends the program never returns from it.
        // The child has its own memory but shares the files, which lets the parent check
        // wuxal.conf afterwards.
        EXPECT_EXIT(
            {
                seam::reset();
                seam::displayDepth(shippingDepth);
                c.script();
                testing::internal::CaptureStdout();
                new spiel;
                std::_Exit(7);  // the loop ran dry: the event did not end the program
            },
            testing::ExitedWithCode(0), "")
            << c.name;
        EXPECT_EQ(readFile("wuxal.conf"), bytes) << c.name;
    }
}

TEST_P(EventLoop, OtherButtonsAndPressesBesideTheQuitFieldGoOn)
{
    seam::press(40, 20, SDL_BUTTON_RIGHT);
    seam::press(40, 20, SDL_BUTTON_MIDDLE);
    seam::release(40, 20);
    // These four presses lie one pixel outside the quit field, which spans x 11 to 74 and y 9 to
    // 28.
    seam::press(10, 20);
    seam::press(75, 20);
    seam::press(40, 8);
    seam::press(40, 29);
    seam::key(SDLK_a);
    std::unique_ptr<spiel> s = run();
    EXPECT_EQ(seam::pending(), 0);
    EXPECT_EQ(s->zustand, 1);
    EXPECT_TRUE(seam::delays().empty());
}

TEST(EndingDeathTest, NoVideoMeansNoGameAndAFailingStatus)
{
    WorkDir dir;
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            seam::reset();
            seam::press(300, 300);
            new spiel;
            std::_Exit(0);  // the loop ran: the failure was reported as success
        },
        testing::ExitedWithCode(1), "Kann SDL nicht initialisieren: ");
}

// StartUp and EventLoop are two names for one fixture class, but gtest keeps suites by name, so
// each needs its own instantiation.
INSTANTIATE_TEST_SUITE_P(, StartUp, bothDepths, depthName);
INSTANTIATE_TEST_SUITE_P(, EventLoop, bothDepths, depthName);
