// Drawing time of each animation beside its fixed pauses, and of one drag motion event, in the game's own
// objects: the pauses are recorded instead of slept. Under callgrind it counts the instructions instead.
#include "sheet/block.h"
#include "core/draw.h"
#include "messen.h"
#include "presses.h"
#include "field/screenW.h"
#include "seam.h"
#include "app/spiel.h"
#include "support.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

bool underCallgrind = false;
int runs = 15;
int dragEvents = 400;

// Times one animation, or counts its instructions; what the preparation draws stays out of the figure.
void measure(const char* name, const std::function<void()>& prepare, const std::function<void()>& animate,
             double perRun = 1)
{
    std::vector<double> ms;
    unsigned pauses = 0;
    // scripts/bench divides each dump's count by the number after the name.
    const std::string dump = std::string(name) + " " + std::to_string(int(perRun));
    for (int run = 0; run <= runs; ++run) { // run 0 warms up: first loads stay out
        prepare();
        seam::clearLog();
        if (run > 0 && underCallgrind)
            CALLGRIND_TOGGLE_COLLECT;
        double start = cpuMs();
        animate();
        double took = cpuMs() - start;
        if (run > 0 && underCallgrind) {
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT(dump.c_str());
        }
        if (run > 0)
            ms.push_back(took / perRun);
        pauses = seam::totalDelay();
    }
    if (underCallgrind)
        return;
    figure(std::string(name) + ".ms", median(ms));
    figure(std::string(name) + ".pauses_ms", pauses);
}

void redraw(spiel& game)
{
    SDL_Rect all = {0, 0, 640, 480};
    SDL_BlitSurface(game.hintergrund, nullptr, game.screen, &all);
    updateRect(game.screen, all);
}

} // namespace

int main()
{
    if (RUNNING_ON_VALGRIND) {
        underCallgrind = true;
        runs = 3;
        dragEvents = 100;
    }
    chooseVideoDriver();
    WorkDir dir(true);
    useDefaultSettings();
    seam::reset();
    // Start-up; no events are scripted, so the loop ends at once and the game stays on its screen.
    std::unique_ptr<spiel> game(new spiel);
    std::fflush(stdout);
    SDL_Surface* screen = game->screen;
    screenW*& field = game->spielfeld;

    measure("roll", [&] { field->neuerZug(screen); },
            [&] { field->wuerfeln(at::cup.x, at::cup.y, screen, game->cfg); });

    // A pick of 30 into chance with the grand total already shown: 600 ms and 61 counting steps.
    measure("pick",
            [&] {
                delete game->spielblock;
                game->spielblock = new block(screen, game->pictures);
                for (int i = 1; i <= 5; ++i)
                    field->wuerfelArray[i].wert = i;
                game->spielblock->klicken(142, 45, screen, game->cfg, field->werte()); // ones: 1 point
                for (int i = 1; i <= 5; ++i)
                    field->wuerfelArray[i].wert = 6;
            },
            [&] {
                button& chance = game->spielblock->buttonArray[13];
                game->spielblock->klicken(chance.getX() + 5, chance.getY() + 5, screen, game->cfg, field->werte());
            });

    measure("fadeout", [&] { redraw(*game); }, [&] { game->abblenden(); });
    measure("fadein", [&] { game->abblenden(); },
            [&] {
                game->aufblenden(game->hintergrund);
                setAlpha(game->hintergrund, 0, 0);
            });

    // What every animation frame pays for showing its rectangle on the display.
    measure("fullupdate", [] {}, [&] { updateRect(screen, SDL_Rect{0, 0, 640, 480}); });
    measure("partupdate", [] {}, [&] { updateRect(screen, SDL_Rect{323, 256, 300, 200}); });

    // A pointer sweeping across the tray and back, die 1 in hand all the way.
    measure("drag",
            [&] {
                field->neuerZug(screen);
                field->ziehen(300, 300, screen, false);
            },
            [&] {
                const int startX = 345, startY = 314;
                for (int e = 0; e < dragEvents; ++e) {
                    int step = e % 200 < 100 ? e % 100 : 100 - e % 100;
                    field->ziehen(startX + 2 * step, startY - step, screen, true);
                }
            },
            dragEvents);
    return 0;
}
