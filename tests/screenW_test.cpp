// The play field: a fresh turn, dragging dice, the roll with its values, pauses, sound and pixels.
#include "core/config.h"
#include "depths.h"
#include "field/screenW.h"
#include "field_media.h"
#include "scratch_screen.h"
#include "seam.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>

namespace {

const int startX[6] = {0, 340, 380, 440, 470, 400};
const int startY[6] = {0, 309, 380, 380, 309, 309};
const int landX[6] = {0, 338, 365, 419, 455, 392};
const int landY[6] = {0, 295, 367, 367, 295, 295};
const int cupX = 535, cupY = 280;
const Rgb black{0, 0, 0};

config settingsWithSound(int sound)
{
    config c;
    c.sound = sound;
    return c;
}

// What a seeded generator will give, and the same as die faces.
std::vector<int> draws(unsigned seed, int n)
{
    std::srand(seed);
    std::vector<int> d;
    for (int i = 0; i < n; ++i)
        d.push_back(std::rand());
    return d;
}

std::vector<int> faces(unsigned seed, int n)
{
    std::vector<int> f;
    for (int d : draws(seed, n))
        f.push_back(d % 6 + 1);
    return f;
}

bool shows(SDL_Surface* screen, int x, int y, Rgb colour)
{
    return sameColour(pixelAt(screen, x, y), colour);
}

// The play field on the stand-ins a test writes first, at each depth of the game's window.
class Field : public testing::TestWithParam<int> {
protected:
    // Builds a fresh play field, with a picture store of its own as a fresh program would have;
    // arrange runs after the seam has been reset, right before the field is made.
    void open(const std::function<void()>& arrange = {})
    {
        feld.reset();
        pictures = std::make_unique<PictureStore>();
        seam::reset();
        if (arrange)
            arrange();
        feld = std::make_unique<screenW>(screen, *pictures);
    }

    wuerfel& die(int i) { return feld->wuerfelArray[i]; }
    wuerfel& cup() { return feld->wuerfelArray[6]; }

    void roll(int sound = 1) { feld->wuerfeln(cupX + 10, cupY + 10, screen, settingsWithSound(sound)); }

    ScratchScreen scratch{GetParam()};
    SDL_Surface* const screen = scratch.screen;
    std::unique_ptr<PictureStore> pictures;
    std::unique_ptr<screenW> feld;
};

} // namespace

TEST_P(Field, ANewFieldLoadsItsPartsAndShowsSixesWithValueZero)
{
    fieldMedia::saveAll();
    open();

    std::vector<std::string> loads = {"IMG_Load images/ablage.png", "IMG_Load images/int1.png",
                                      "SDL_RWFromFile sounds/wuerfel13.wav"};
    for (int i = 0; i < 5; ++i)
        loads.push_back("IMG_Load images/w6.png");
    loads.push_back("IMG_Load images/becher.png");
    for (int i = 0; i < 5; ++i)
        loads.push_back("IMG_Load images/w1.gif");
    std::vector<std::string> seen;
    for (const std::string& line : seam::log())
        if (line.rfind("IMG_Load", 0) == 0 || line.rfind("SDL_RWFromFile", 0) == 0)
            seen.push_back(line);
    EXPECT_EQ(seen, loads);
    EXPECT_EQ(seam::logWith("SDL_UpdateRects"),
              (std::vector<std::string>{"SDL_UpdateRects 318 109 308 350", "SDL_UpdateRects 443 86 20 20"}));

    EXPECT_EQ(feld->wuerfe, 3);
    EXPECT_FALSE(feld->greifbar);
    EXPECT_EQ(feld->auswahl, 99);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(die(i).getX(), startX[i]);
        EXPECT_EQ(die(i).getY(), startY[i]);
        EXPECT_TRUE(die(i).imWurf);
        EXPECT_EQ(die(i).wert, 0);
        // The blank die's picture is loaded, but the screen still shows the sixes.
        EXPECT_EQ(die(i).getBreite(), fieldMedia::dieSize);
        EXPECT_TRUE(shows(screen, startX[i], startY[i], fieldMedia::face(6))) << i;
        EXPECT_TRUE(shows(screen, startX[i] + 29, startY[i] + 29, fieldMedia::face(6))) << i;
    }
    EXPECT_EQ(cup().getX(), cupX);
    EXPECT_EQ(cup().getY(), cupY);
    EXPECT_EQ(cup().wert, 7);
    EXPECT_TRUE(shows(screen, cupX, cupY, fieldMedia::face(7)));

    EXPECT_TRUE(shows(screen, 318, 109, fieldMedia::tray));
    EXPECT_TRUE(shows(screen, 625, 458, fieldMedia::lowerPart));
    EXPECT_TRUE(shows(screen, 326, 259, fieldMedia::marker));
    EXPECT_TRUE(shows(screen, 317, 109, black));
    EXPECT_TRUE(shows(screen, 626, 458, black));
    EXPECT_TRUE(shows(screen, 443, 86, fieldMedia::digit(3)));
    EXPECT_TRUE(shows(screen, 462, 105, fieldMedia::digit(3)));
    EXPECT_TRUE(shows(screen, 463, 105, black));
}

TEST_P(Field, EveryFieldSeedsTheGeneratorWithTheTime)
{
    fieldMedia::saveAll();
    std::srand(12345);
    std::time_t before = std::time(nullptr);
    open();
    int first = std::rand();
    std::time_t after = std::time(nullptr);
    bool fromTime = false;
    for (std::time_t t = before; t <= after; ++t) {
        std::srand(unsigned(t));
        fromTime = fromTime || std::rand() == first;
    }
    EXPECT_TRUE(fromTime);
}

TEST_P(Field, DraggingPicksFollowsAndLetsGo)
{
    fieldMedia::saveAll();
    open();
    auto drawn = [] { return seam::logWith("SDL_UpdateRects"); };
    const std::vector<std::string> whole = {"SDL_UpdateRects 0 0 640 480"};

    // A new field picks nothing until the button has been seen up.
    seam::clearLog();
    feld->ziehen(345, 315, screen, true);
    EXPECT_EQ(feld->auswahl, 99);
    EXPECT_EQ(die(1).getX(), 340);
    EXPECT_TRUE(drawn().empty());

    feld->ziehen(300, 300, screen, false);
    EXPECT_TRUE(feld->greifbar);
    EXPECT_EQ(feld->auswahl, 99);
    EXPECT_TRUE(drawn().empty());

    // Pick die 1 and carry it up into the keeping part.
    feld->ziehen(345, 315, screen, true);
    EXPECT_FALSE(feld->greifbar);
    EXPECT_EQ(feld->auswahl, 1);
    EXPECT_EQ(die(1).getX(), 335);
    EXPECT_EQ(die(1).getY(), 305);
    EXPECT_EQ(drawn(), whole);
    feld->ziehen(400, 200, screen, true);
    EXPECT_EQ(die(1).getX(), 390);
    EXPECT_EQ(die(1).getY(), 190);
    EXPECT_FALSE(die(1).imWurf);
    // The first drag shows all five with the blank picture, the cup with its own.
    EXPECT_TRUE(shows(screen, 390, 190, fieldMedia::face(0)));
    EXPECT_TRUE(shows(screen, 400, 309, fieldMedia::face(0)));
    EXPECT_TRUE(shows(screen, cupX, cupY, fieldMedia::face(7)));
    EXPECT_TRUE(shows(screen, 340, 309, fieldMedia::lowerPart));

    // The held die follows a pointer that left it and stops at the tray's limits.
    feld->ziehen(20, 30, screen, true);
    EXPECT_EQ(feld->auswahl, 1);
    EXPECT_EQ(die(1).getX(), 325);
    EXPECT_EQ(die(1).getY(), 119);
    feld->ziehen(900, 700, screen, true);
    EXPECT_EQ(die(1).getX(), 580);
    EXPECT_EQ(die(1).getY(), 410);
    feld->ziehen(335, 225, screen, true);
    EXPECT_EQ(die(1).getY(), 215);
    EXPECT_FALSE(die(1).imWurf);

    // Letting go redraws nothing.
    seam::clearLog();
    feld->ziehen(300, 300, screen, false);
    EXPECT_EQ(feld->auswahl, 99);
    EXPECT_TRUE(feld->greifbar);
    EXPECT_TRUE(drawn().empty());

    // A held pointer beside the dice changes nothing until it reaches one: that one is picked.
    feld->ziehen(630, 130, screen, true);
    feld->ziehen(520, 330, screen, true);
    EXPECT_TRUE(feld->greifbar);
    EXPECT_EQ(feld->auswahl, 99);
    EXPECT_TRUE(drawn().empty());
    feld->ziehen(471, 310, screen, true);
    EXPECT_EQ(feld->auswahl, 4);
    // Once a die is held, passing over another one does not swap it.
    feld->ziehen(445, 385, screen, true);
    EXPECT_EQ(feld->auswahl, 4);
    EXPECT_EQ(die(3).getX(), 440);
    EXPECT_EQ(die(4).getX(), 435);
    EXPECT_EQ(die(4).getY(), 375);
    EXPECT_TRUE(die(4).imWurf);
}

TEST_P(Field, TheHitTestIncludesEdgesAndPrefersTheLowerNumber)
{
    fieldMedia::saveAll();
    open();
    struct Case {
        int mx, my;
        int picked;
    };
    // Die 5 lies at (400, 309), 30 by 30; die 3 lies on die 2's right half.
    const Case cases[] = {
        {400, 309, 5}, {430, 339, 5}, {431, 339, 99}, {430, 340, 99}, {399, 320, 99},
        {385, 385, 2}, {405, 395, 2}, {420, 395, 3},
    };
    for (const Case& c : cases) {
        die(2).setPosition(380, 380);
        die(3).setPosition(395, 380);
        die(5).setPosition(400, 309);
        feld->ziehen(300, 300, screen, false);
        feld->ziehen(c.mx, c.my, screen, true);
        EXPECT_EQ(feld->auswahl, c.picked) << c.mx << "," << c.my;
    }
}

TEST_P(Field, TheRollDrawsOncePerRolledDieInDieOrder)
{
    fieldMedia::saveAll();
    open();
    const unsigned seed = 4711;
    std::vector<int> expected = faces(seed, 8);
    const int ninthDraw = draws(seed, 9)[8];
    std::srand(seed);

    roll();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(die(i).wert, expected[size_t(i - 1)]) << i;
        EXPECT_EQ(die(i).getX(), landX[i]);
        EXPECT_EQ(die(i).getY(), landY[i]);
        EXPECT_TRUE(die(i).imWurf);
    }
    EXPECT_EQ(feld->wuerfe, 2);
    EXPECT_EQ(cup().getX(), cupX);
    EXPECT_EQ(cup().wert, 7);

    // Keep dice 2 and 4: only 1, 3 and 5 draw, in that order.
    die(2).setPosition(380, 150);
    die(4).setPosition(470, 222);
    roll();
    EXPECT_EQ(die(1).wert, expected[5]);
    EXPECT_EQ(die(2).wert, expected[1]);
    EXPECT_EQ(die(3).wert, expected[6]);
    EXPECT_EQ(die(4).wert, expected[3]);
    EXPECT_EQ(die(5).wert, expected[7]);
    EXPECT_EQ(die(2).getY(), 150);
    EXPECT_EQ(die(4).getY(), 222);
    EXPECT_EQ(feld->wuerfe, 1);

    // All kept: no draw, no new value, yet the cup plays the whole roll and counts down.
    for (int i = 1; i <= 5; ++i)
        die(i).setPosition(325 + 45 * (i - 1), 130);
    std::vector<int> before;
    for (int i = 1; i <= 5; ++i)
        before.push_back(die(i).wert);
    seam::clearLog();
    roll();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(die(i).wert, before[size_t(i - 1)]);
    EXPECT_EQ(feld->wuerfe, 0);
    EXPECT_EQ(seam::totalDelay(), 1180u);
    EXPECT_EQ(seam::logWith("Mix_PlayChannelTimed").size(), 1u);
    EXPECT_EQ(std::rand(), ninthDraw);
    EXPECT_TRUE(shows(screen, 443, 86, fieldMedia::digit(0)));

    // A fourth click does nothing at all.
    die(3).setPosition(400, 300);
    seam::clearLog();
    roll();
    EXPECT_TRUE(seam::log().empty());
    EXPECT_EQ(feld->wuerfe, 0);
    EXPECT_EQ(die(3).wert, before[2]);
    EXPECT_TRUE(shows(screen, 443, 86, fieldMedia::digit(0)));
}

TEST_P(Field, ARollPausesFrameByFrameAndUpdatesOnlyTheLowerPart)
{
    fieldMedia::saveAll();
    // With the sound off the roll is the very same, only silent.
    const struct {
        int sound;
        unsigned seed;
    } cases[] = {{1, 2024}, {0, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound ? "sound on" : "sound off");
        open();
        std::vector<int> values = faces(c.seed, 5);
        std::srand(c.seed);
        seam::clearLog();
        roll(c.sound);

        std::vector<unsigned> pauses(80, 10);
        pauses.insert(pauses.end(), 9, 20);
        pauses.push_back(200);
        EXPECT_EQ(seam::delays(), pauses);
        EXPECT_EQ(seam::totalDelay(), 1180u);

        // The whole roll as SDL sees it: values first, then the sound, the cleared tray and the frames.
        const std::string lowerPart = "SDL_UpdateRects 323 256 300 200";
        std::vector<std::string> trace;
        for (int v : values)
            trace.push_back(std::string("IMG_Load ") + fieldMedia::path(unsigned(v)));
        if (c.sound)
            trace.push_back("Mix_PlayChannelTimed sounds/wuerfel13.wav -1 0 -1");
        trace.push_back("SDL_UpdateRects 318 109 308 350");
        for (int frame = 0; frame < 80; ++frame) {
            trace.push_back(lowerPart);
            trace.push_back("SDL_Delay 10");
        }
        trace.push_back("IMG_Load images/becher1.png");
        trace.push_back(lowerPart);
        for (int frame = 0; frame < 9; ++frame) {
            trace.push_back(lowerPart);
            trace.push_back("SDL_Delay 20");
        }
        trace.push_back("SDL_Delay 200");
        trace.push_back("IMG_Load images/becher.png");
        trace.push_back(lowerPart);
        trace.push_back("SDL_UpdateRects 443 86 20 20");
        EXPECT_EQ(seam::log(), trace);
        EXPECT_EQ(seam::logWith("Mix_PlayChannelTimed").size(), c.sound ? 1u : 0u);
        EXPECT_EQ(seam::logWith("SDL_UpdateRects").size(), 93u);

        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(die(i).wert, values[size_t(i - 1)]);
        EXPECT_EQ(feld->wuerfe, 2);
    }
}

TEST_P(Field, OnlyAClickOnTheCupRollsItsEdgesIncluded)
{
    fieldMedia::saveAll();
    open();
    struct Case {
        int mx, my;
        bool rolls;
    };
    const int right = cupX + fieldMedia::cupSize[0], bottom = cupY + fieldMedia::cupSize[1];
    const Case cases[] = {
        {cupX - 1, cupY + 5, false}, {cupX + 5, cupY - 1, false}, {right + 1, cupY + 5, false},
        {cupX + 5, bottom + 1, false}, {100, 100, false},         {cupX, cupY, true},
        {right, bottom, true},
    };
    int left = 3;
    for (const Case& c : cases) {
        seam::clearLog();
        feld->wuerfeln(c.mx, c.my, screen, settingsWithSound(1));
        if (c.rolls)
            --left;
        EXPECT_EQ(feld->wuerfe, left) << c.mx << "," << c.my;
        EXPECT_EQ(seam::log().empty(), !c.rolls) << c.mx << "," << c.my;
    }
}

TEST_P(Field, TheScreenShowsLowerPartDiceAndDigitWhereTheyBelong)
{
    fieldMedia::saveAll();
    open();
    std::srand(7);
    die(2).setPosition(380, 150);
    roll();

    // The lower part is redrawn at (323, 256), three pixels up and left of where the tray has it.
    EXPECT_TRUE(shows(screen, 323, 256, fieldMedia::marker));
    EXPECT_TRUE(shows(screen, 326, 260, fieldMedia::lowerPart));
    EXPECT_TRUE(shows(screen, 622, 455, fieldMedia::lowerPart));
    EXPECT_TRUE(shows(screen, 322, 256, fieldMedia::tray));
    EXPECT_TRUE(shows(screen, 323, 255, fieldMedia::tray));
    // The kept die stays blank where it was put; the rolled ones show their faces where they land.
    EXPECT_TRUE(shows(screen, 380, 150, fieldMedia::face(0)));
    for (int i = 1; i <= 5; ++i) {
        if (i == 2)
            continue;
        EXPECT_TRUE(shows(screen, landX[i], landY[i], fieldMedia::face(unsigned(die(i).wert)))) << i;
        EXPECT_TRUE(shows(screen, landX[i] + 29, landY[i] + 29, fieldMedia::face(unsigned(die(i).wert)))) << i;
    }
    EXPECT_TRUE(shows(screen, 500, 340, fieldMedia::lowerPart));
    EXPECT_TRUE(shows(screen, cupX, cupY, fieldMedia::face(7)));
    EXPECT_TRUE(shows(screen, 443, 86, fieldMedia::digit(2)));
    EXPECT_TRUE(shows(screen, 462, 105, fieldMedia::digit(2)));

    // A new turn puts the dice back but leaves their faces on screen, and shows three rolls.
    std::vector<int> rolled;
    for (int i = 1; i <= 5; ++i)
        rolled.push_back(die(i).wert);
    feld->neuerZug(screen);
    EXPECT_EQ(feld->wuerfe, 3);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(die(i).wert, 0);
        EXPECT_EQ(die(i).getX(), startX[i]);
        EXPECT_TRUE(die(i).imWurf);
        EXPECT_TRUE(shows(screen, startX[i], startY[i], fieldMedia::face(unsigned(rolled[size_t(i - 1)])))) << i;
    }
    EXPECT_TRUE(shows(screen, 380, 150, fieldMedia::tray));
    EXPECT_TRUE(shows(screen, 443, 86, fieldMedia::digit(3)));
}

TEST_P(Field, WithoutTrayDigitsAndSoundTheGameGoesOnQuietly)
{
    fieldMedia::saveDice();
    testing::internal::CaptureStdout();
    open();
    feld->ziehen(300, 300, screen, false);
    feld->ziehen(345, 315, screen, true);
    feld->ziehen(345, 200, screen, true);
    roll();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ(feld->wuerfe, 2);
    EXPECT_FALSE(die(1).imWurf);
    EXPECT_EQ(seam::logWith("Mix_PlayChannelTimed"), std::vector<std::string>{"Mix_PlayChannelTimed null -1 0 -1"});
    // Every update stays on the screen.
    std::vector<std::string> updates = seam::logWith("SDL_UpdateRects");
    EXPECT_EQ(updates.front(), "SDL_UpdateRects 318 109 308 350");
    EXPECT_EQ(updates.at(updates.size() - 2), "SDL_UpdateRects 323 256 300 200");
    EXPECT_EQ(updates.back(), "SDL_UpdateRects 443 86 20 20");
    EXPECT_TRUE(shows(screen, landX[2], landY[2], fieldMedia::face(unsigned(die(2).wert))));
}

TEST_P(Field, AMissingDiePicturePrintsItsMessageAndTheGameGoesOn)
{
    fieldMedia::saveAll();
    testing::internal::CaptureStdout();
    open([] { seam::failLoads("images/w1.gif"); });
    std::string fiveTimes;
    for (int i = 0; i < 5; ++i)
        fiveTimes += "Konnte w1.gif nicht laden\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), fiveTimes);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(die(i).wert, 0);
        EXPECT_EQ(die(i).getBreite(), fieldMedia::dieSize);
    }
    // The dice keep showing the sixes, and can still be moved and rolled.
    feld->ziehen(300, 300, screen, false);
    feld->ziehen(345, 315, screen, true);
    EXPECT_TRUE(shows(screen, 335, 305, fieldMedia::face(6)));
    roll();
    EXPECT_EQ(feld->wuerfe, 2);
    for (int i = 1; i <= 5; ++i)
        EXPECT_GE(die(i).wert, 1);
}

INSTANTIATE_TEST_SUITE_P(, Field, bothDepths, depthName);
