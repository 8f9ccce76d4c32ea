// Drawing time of a pick on the score sheet beside its fixed pauses: 30 points into chance,
// the grand total already shown.
#include "block.h"
#include "screenW.h"
#include "seam.h"
#include "sheet_fixture.h"
#include "support.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int runs = 15;

bool realMedia()
{
    return fileExists(sourceDir() + "/images/int.png") && fileExists(sourceDir() + "/images/anibutton.png");
}

struct Figures {
    double drawingMs;
    unsigned pauseMs;
    size_t steps;
};

// Each pick gets a new block, so chance is free again and the total starts afresh. The play field
// is shared between picks; only its five dice values are overwritten here.
Figures onePick(SDL_Surface* screen, screenW* spielfeld, const config& settings)
{
    block sheet(screen);
    for (int i = 1; i <= 5; ++i)
        spielfeld->wuerfelArray[i].wert = i;
    sheet.klicken(137 + 5, 40 + 5, screen, settings, spielfeld);  // ones: 1 point, the grand total shows 1

    for (int i = 1; i <= 5; ++i)
        spielfeld->wuerfelArray[i].wert = 6;
    button& chance = sheet.buttonArray[13];
    const int x = chance.getX() + 5, y = chance.getY() + 5;
    // Cleared after the first pick, so that the pauses and steps counted below belong to the pick
    // into chance alone.
    seam::clearLog();
    auto start = std::chrono::steady_clock::now();
    sheet.klicken(x, y, screen, settings, spielfeld);
    auto end = std::chrono::steady_clock::now();
    Figures f;
    f.drawingMs = std::chrono::duration<double, std::milli>(end - start).count();
    f.pauseMs = seam::totalDelay();
    f.steps = 0;
    // A counting step is known only by its pause of exactly 30 ms. If that length changes, or
    // another pause takes the same length, this count goes wrong.
    for (unsigned ms : seam::delays())
        f.steps += ms == 30;
    return f;
}

} // namespace

int main()
{
    const bool media = realMedia();
    WorkDir dir(media);
    if (!media) {
        fixture::saveLabels();
        fixture::saveAnimationStrip();
        fixture::saveDigitsAndField();
        fixture::saveSheetSounds();
    }
    DummyScreen d;
    Mix_AllocateChannels(64);
    seam::reset();
    std::unique_ptr<screenW> spielfeld(new screenW(d.screen));
    config settings;
    settings.sound = 1;

    std::vector<Figures> all;
    for (int r = 0; r < runs; ++r)
        all.push_back(onePick(d.screen, spielfeld.get(), settings));
    // Whole records are sorted, so the median's pauses and steps come from the same pick as its
    // drawing time. Of 15 picks it is index 7, and the ends give minimum and maximum.
    std::sort(all.begin(), all.end(), [](const Figures& a, const Figures& b) { return a.drawingMs < b.drawingMs; });
    const Figures& median = all[all.size() / 2];

    std::printf("pictures: %s\n", media ? "the game's images/" : "stand-ins (images/ not present)");
    std::printf("pick of 30 into chance, grand total shown: %zu counting steps\n", median.steps);
    std::printf("fixed pauses: %u ms (600 ms animation + %zu x 30 ms)\n", median.pauseMs, median.steps);
    std::printf("drawing, median of %d runs: %.3f ms (min %.3f, max %.3f)\n", runs, median.drawingMs,
                all.front().drawingMs, all.back().drawingMs);
    // Measured against the pauses recorded for that pick: 24 ms beside 2400 ms would print 1.000.
    std::printf("drawing beside the pauses: %.3f %% (goal <= 2 %%)\n", 100.0 * median.drawingMs / median.pauseMs);
    return 0;
}
