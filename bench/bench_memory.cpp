// Memory over many changes of screen: resident size after 10 and after 200 changes, and the peak.
// The real program's code runs with scripted presses; the pauses are skipped, they hold no memory.
#include "messen.h"
#include "app/spiel.h"
#include "presses.h"
#include "support.h"


namespace {

// Eight changes that come back to the game: to the menu, the high scores, back to the menu, the manual,
// back to the menu, the high scores again, a new game from the table, a new game from the toolbar.
const Point round[] = {at::toolbarMenu, at::menuHighScores, at::tableMenu,    at::menuManual,
                       at::manualBack,  at::menuHighScores, at::tableNewGame, at::toolbarNewGame};
const int roundLength = int(sizeof round / sizeof round[0]);
const int changes = 200;
const int firstSample = 10;

int handed = 0;
Point pointer = {0, 0};

} // namespace

// Called each time the loop is ready for the next event, so every press before it has been handled.
extern "C" int __wrap_SDL_WaitEvent(SDL_Event* event)
{
    if (handed == firstSample)
        figure("memory.rss10_kb", double(statusKb("VmRSS")));
    if (handed == changes) {
        figure("memory.rss200_kb", double(statusKb("VmRSS")));
        figure("memory.peak_kb", double(statusKb("VmHWM")));
        figure("memory.anon_kb", double(statusKb("RssAnon")));
        figure("memory.file_kb", double(statusKb("RssFile")));
        return 0;
    }
    pointer = round[handed % roundLength];
    ++handed;
    leftPress(event, pointer.x, pointer.y);
    return 1;
}

extern "C" Uint8 __wrap_SDL_GetMouseState(int* x, int* y)
{
    if (x)
        *x = pointer.x * windowScale();
    if (y)
        *y = pointer.y * windowScale();
    return 0;
}

extern "C" void __wrap_SDL_Delay(Uint32) {}

int main()
{
    chooseVideoDriver();
    WorkDir dir(true);
    useDefaultSettings();
    spiel game;
    return 0;
}
