// CPU time of each change of screen beside its fixed pauses, in the real program driven by scripted presses:
// the pauses are recorded instead of slept, the tunes really load.
#include "messen.h"
#include "app/spiel.h"
#include "support.h"

#include "SDL_syswm.h"
#include <valgrind/callgrind.h>

#include <cstdlib>
#include <string>

namespace {

struct Step {
    int x, y;
    const char* change; /* the figure's name, or null for a press that is not measured */
};

int rowY(int row)
{
    return row <= 6 ? 16 + 24 * row + 8 : 85 + 25 * row + 8;
}

const int rounds = 5;
// One round passes through eight of the nine changes and comes back to the game.
const Step round[] = {
    {120, 18, "zumMenue"},                 // toolbar: to the menu
    {300, 138, "neuesSpielAusMenue"},      // menu: new game
    {200, 18, "neuesSpielImSpiel"},        // toolbar: new game
    {120, 18, "zumMenue"},
    {300, 245, "rangListeAusMenue"},       // menu: high scores
    {540, 445, "menueAusRangliste"},       // table: menu
    {300, 285, "anleitungAusMenue"},       // menu: manual page
    {580, 450, "zumMenue"},                // manual page: back
    {300, 245, "rangListeAusMenue"},
    {80, 445, "neuesSpielAusRangliste"},   // table: new game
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
            return {545, 295, nullptr};    // the cup
        return {140, rowY(row), row == 13 ? "spielEnde" : nullptr};
    }
    if (n == 26)
        return {540, 445, "menueAusRangliste"};
    return {300, 360, "beendenAusMenue"};  // ends the program: measured on the way out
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

// No window connection to wait on: the presses come from here.
extern "C" int __wrap_SDL_GetWMInfo(SDL_SysWMinfo*)
{
    return 0;
}

extern "C" int __wrap_SDL_WaitEvent(SDL_Event* event)
{
    closeStep();
    if (handed == 0)
        std::atexit(closeStep); // runs before SDL_Quit, which the game registered earlier
    Step next = step(handed++);
    pointerX = next.x;
    pointerY = next.y;
    leftPress(event, next.x, next.y);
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
        *x = pointerX;
    if (y)
        *y = pointerY;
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
