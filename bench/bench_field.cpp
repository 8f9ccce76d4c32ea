// How long the play field spends drawing: one roll beside its fixed pauses, and one drag motion event.
#include "config.h"
#include "screenW.h"
#include "seam.h"
#include "support.h"
#include "wuerfel_bilder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The printed percentage divides by this constant, not by the pauses actually recorded, so it must
// follow any change in a roll's pauses. Two percent of it is 23.6 ms.
const double rollPausesMs = 1180.0;
const int runs = 9;
const int rollsPerRun = 3;
// Two full sweeps of 200 events each, so every run ends close to where it began.
const int dragEvents = 400;

// Paths are relative to the current directory, so main calls this after WorkDir is set up and
// before it constructs screenW.
void standInMedia()
{
    mkdir("images", 0755);
    mkdir("sounds", 0755);
    const char* dice[] = {"images/w1.gif", "images/w1.png", "images/w2.png", "images/w3.png",
                          "images/w4.png", "images/w5.png", "images/w6.png"};
    // Entry 0 is the gif, so from 1 on the index equals the number in the file's name. Green goes
    // from 0 to 180 and fits a byte.
    for (int v = 0; v <= 6; ++v)
        bilder::writePng(dice[v], 36, 36, [v](int x, int y) {
            return roundedPixel(x, y, 36, 36, bilder::Rgba{240, static_cast<unsigned char>(30 * v), 40, 255});
        });
    for (const char* cup : {"images/becher.png", "images/becher1.png"})
        bilder::writePng(cup, 60, 80, [](int x, int y) { return roundedPixel(x, y, 60, 80, bilder::Rgba{120, 70, 20, 255}); });
    bilder::writePng("images/ablage.png", 308, 350, [](int x, int y) {
        return bilder::Rgba{static_cast<unsigned char>(x), static_cast<unsigned char>(y), 90, 255};
    });
    bilder::writePng("images/int1.png", 200, 20, [](int x, int) {
        return bilder::Rgba{static_cast<unsigned char>(x), 200, 30, 255};
    });
    bilder::rollSound();
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; of 27 rolls it
// returns the 14th smallest.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main()
{
    bool realMedia = fileExists(sourceDir() + "/images/ablage.png");
    WorkDir dir(realMedia);
    if (!realMedia)
        standInMedia();
    std::printf("media: %s\n", realMedia ? "the game's own images/ and sounds/" :
                                            "stand-in RGBA pictures of the designed sizes (no images/ in this tree)");

    DummyScreen display;
    SDL_Surface* screen = display.screen;
    seam::reset();
    screenW feld(screen);
    config settings;
    settings.sound = 1;
    // Five pixels inside the corner of element 6, so that the point handed to wuerfeln lies within
    // it.
    const int cupX = feld.wuerfelArray[6].getX() + 5, cupY = feld.wuerfelArray[6].getY() + 5;

    std::vector<double> rollMs;
    unsigned pauses = 0;
    for (int run = 0; run < runs; ++run) {
        feld.neuerZug(screen);
        for (int r = 0; r < rollsPerRun; ++r) {
            // Cleared before each roll, so the total read afterwards covers a single roll; the
            // value printed is the last one's.
            seam::clearLog();
            Clock::time_point start = Clock::now();
            feld.wuerfeln(cupX, cupY, screen, settings);
            rollMs.push_back(msSince(start));
            pauses = seam::totalDelay();
        }
    }

    std::vector<double> dragUs;
    for (int run = 0; run < runs; ++run) {
        feld.neuerZug(screen);
        feld.ziehen(300, 300, screen, false);
        // Read after neuerZug and the first ziehen, so the sweep starts from where the die lies
        // now.
        const int startX = feld.wuerfelArray[1].getX() + 5, startY = feld.wuerfelArray[1].getY() + 5;
        Clock::time_point start = Clock::now();
        for (int e = 0; e < dragEvents; ++e) {
            // A pointer sweeping across the tray and back, the die in hand all the way.
            int step = e % 200 < 100 ? e % 100 : 100 - e % 100;
            // At e = 150 the step is 50, which puts the pointer 100 right of the start and 50
            // above it.
            feld.ziehen(startX + 2 * step, startY - step, screen, true);
        }
        // Milliseconds for the whole sweep become microseconds per event: 2 ms over 400 events is
        // 5 us.
        dragUs.push_back(msSince(start) * 1000.0 / dragEvents);
        seam::clearLog();
    }

    double roll = median(rollMs);
    double drag = median(dragUs);
    std::printf("roll: pauses %u ms (recorded, not slept)\n", pauses);
    std::printf("roll: drawing %.2f ms = %.2f %% of %.0f ms (goal <= 2 %%), median of %d rolls\n", roll,
                100.0 * roll / rollPausesMs, rollPausesMs, int(rollMs.size()));
    std::printf("drag: %.1f us per motion event (goal <= 1000 us), median of %d runs of %d events\n", drag, runs,
                dragEvents);
    return 0;
}
