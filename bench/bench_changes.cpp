// CPU time of each change of screen beside its fixed pauses, in the real program driven by scripted presses:
// the pauses are recorded instead of slept, the tunes really load.
#include "messen.h"
#include "app/spiel.h"
#include "presses.h"
#include "support.h"

#include <valgrind/callgrind.h>

#include <cstdlib>
#include <string>

namespace {

struct Step {
    Point at;
    const char* change; /* the figure's name, or null for a press that is not measured */
};

const int rounds = 5;
// One round passes through eight of the nine changes and comes back to the game.
const Step round[] = {
    {at::toolbarMenu, "zumMenue"},
    {at::menuNewGame, "neuesSpielAusMenue"},
    {at::toolbarNewGame, "neuesSpielImSpiel"},
    {at::toolbarMenu, "zumMenue"},
    {at::menuHighScores, "rangListeAusMenue"},
    {at::tableMenu, "menueAusRangliste"},
    {at::menuManual, "anleitungAusMenue"},
    {at::manualBack, "zumMenue"},
    {at::menuHighScores, "rangListeAusMenue"},
    {at::tableNewGame, "neuesSpielAusRangliste"},
};
const int roundLength = int(sizeof round / sizeof round[0]);

// After the rounds: a whole game, whose last pick changes to the table, then the menu and quit.
Step step(int n)
{
    // Under callgrind two rounds, the second without first loads: instructions need no median of five, and
    // SDL2's OpenGL there is slow.
    const int measured = (RUNNING_ON_VALGRIND ? 2 : rounds) * roundLength;
    if (n < measured)
        return round[n % roundLength];
    n -= measured;
    if (n < 26) {
        int row = n / 2 + 1;
        if (n % 2 == 0)
            return {at::cup, nullptr};
        return {at::row(row), row == 13 ? "spielEnde" : nullptr};
    }
    if (n == 26)
        return {at::tableMenu, "menueAusRangliste"};
    return {at::menuQuit, "beendenAusMenue"};  // ends the program: measured on the way out
}

int handed = 0;
int pointerX = 0, pointerY = 0;
const char* open = nullptr;  /* the change being measured */
double openedAt = 0;          /* CPU ms when its press was handed over */
double pauses = 0;            /* ms of pauses since then */

// Under callgrind each measured change is counted apart: scripts/bench divides a dump by the number after
// its name.
void closeStep()
{
    if (open && RUNNING_ON_VALGRIND) {
        CALLGRIND_TOGGLE_COLLECT;
        const std::string dump = std::string("change.") + open + " 1";
        CALLGRIND_DUMP_STATS_AT(dump.c_str());
    } else if (open) {
        figure(std::string("change.") + open + ".ms", cpuMs() - openedAt);
        figure(std::string("change.") + open + ".pauses_ms", pauses);
    }
    open = nullptr;
}

} // namespace

extern "C" int __wrap_SDL_WaitEvent(SDL_Event* event)
{
    closeStep();
    if (handed == 0)
        std::atexit(closeStep); // runs before SDL_Quit, which the game registered earlier
    Step next = step(handed++);
    pointerX = next.at.x;
    pointerY = next.at.y;
    leftPress(event, next.at.x, next.at.y);
    open = next.change;
    pauses = 0;
    if (open && RUNNING_ON_VALGRIND)
        CALLGRIND_TOGGLE_COLLECT;
    openedAt = cpuMs();
    return 1;
}

extern "C" Uint8 __wrap_SDL_GetMouseState(int* x, int* y)
{
    if (x)
        *x = pointerX * windowScale();
    if (y)
        *y = pointerY * windowScale();
    return 0;
}

extern "C" void __wrap_SDL_Delay(Uint32 ms)
{
    pauses += ms;
}

int main()
{
    chooseVideoDriver();
    WorkDir dir(true);
    useDefaultSettings();
    new spiel;
    return 0;
}
