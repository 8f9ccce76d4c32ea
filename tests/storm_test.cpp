// A storm of random events through the loop on every screen, after which settings, sheet and table are whole.
#include "sheet/block.h"
#include "sheet/wertung.h"
#include "core/config.h"
#include "highscore/highscore.h"
#include "seam.h"
#include "app/spiel.h"
#include "core/layout.h"
#include "support.h"
#include "whole_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Spot {
    Point centre;
    int jitter;    /* pixels either way */
    double weight;
};

// The designed ways to end: left out, everything else may happen.
bool endsTheProgram(int zustand, Point p)
{
    return (zustand == imSpiel && layout::contains(layout::toolbarQuit, p.x, p.y)) ||
           (zustand == imMenue && layout::contains(layout::menuQuit.area, p.x, p.y));
}

// Where presses and motion of each screen gather, so that every screen is reached and left often;
// half of all positions are anywhere in the window.
std::vector<Spot> spotsOf(int zustand)
{
    switch (zustand) {
    case imSpiel: {
        std::vector<Spot> s = {{at::cup, 12, 4.0},
                               {at::toolbarNewGame, 30, 0.1},
                               {at::toolbarMenu, 25, 0.2},
                               {{350, 320}, 60, 1.0},   // dice in the tray
                               {{450, 170}, 60, 0.5}};  // the keeping part
        // The rows' labels, around their middle.
        for (int row = 1; row <= 13; ++row)
            s.push_back({{170, at::rowY[row]}, 12, 1.0});
        return s;
    }
    case imMenue:
        return {{at::menuNewGame, 8, 0.5}, {at::menuSoundEffects, 8, 2.0}, {at::menuMusic, 8, 2.0},
                {at::menuHighScores, 8, 0.7}, {at::menuManual, 8, 0.5}};
    case inRangliste:
        return {{at::tableNewGame, 40, 0.3}, {at::tableMenu, 20, 0.3}, {{290, 230}, 140, 3.0}};  // and the names
    default:
        return {{at::manualBack, 30, 1.0}, {{320, 240}, 200, 3.0}};
    }
}

class Storm {
public:
    explicit Storm(unsigned seed) : rng(seed) {}

    SDL_Event next(int zustand)
    {
        double kind = real();
        double keyShare = zustand == inRangliste ? 0.35 : 0.15;
        if (kind < keyShare)
            return keyEvent(zustand);
        kind -= keyShare;
        if (kind < 0.40)
            return motionEvent(zustand);
        kind -= 0.40;
        if (kind < 0.25)
            return pressEvent(zustand);
        kind -= 0.25;
        if (kind < 0.12)
            return buttonEvent(SDL_MOUSEBUTTONUP, Uint8(between(1, 5)), anywhere());
        return otherEvent();
    }

private:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    double real() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }

    Point anywhere() { return {between(0, 639), between(0, 479)}; }

    Point nearSpot(int zustand)
    {
        std::vector<Spot> spots = spotsOf(zustand);
        std::vector<double> weights;
        for (const Spot& s : spots)
            weights.push_back(s.weight);
        const Spot& s = spots[std::discrete_distribution<size_t>(weights.begin(), weights.end())(rng)];
        Point p = {s.centre.x + between(-s.jitter, s.jitter), s.centre.y + between(-s.jitter, s.jitter)};
        p.x = std::clamp(p.x, 0, 639);
        p.y = std::clamp(p.y, 0, 479);
        return p;
    }

    Point somewhere(int zustand) { return real() < 0.5 ? anywhere() : nearSpot(zustand); }

    SDL_Event motionEvent(int zustand)
    {
        Point p = somewhere(zustand);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.state = Uint8(between(0, 7));   // any of the three buttons held, the left one half the time
        e.motion.x = Uint16(p.x);
        e.motion.y = Uint16(p.y);
        return e;
    }

    SDL_Event pressEvent(int zustand)
    {
        Uint8 which = real() < 0.8 ? Uint8(SDL_BUTTON_LEFT) : Uint8(between(2, 5));
        Point p = somewhere(zustand);
        while (which == SDL_BUTTON_LEFT && endsTheProgram(zustand, p))
            p = somewhere(zustand);
        return buttonEvent(SDL_MOUSEBUTTONDOWN, which, p);
    }

    static SDL_Event buttonEvent(Uint8 type, Uint8 which, Point p)
    {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = Uint16(p.x);
        e.button.y = Uint16(p.y);
        return e;
    }

    SDL_Event keyEvent(int zustand)
    {
        static const SDLKey nameKeys[] = {SDLK_a, SDLK_m, SDLK_z, SDLK_SPACE, SDLK_PERIOD, SDLK_UNDERSCORE,
                                          SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_RETURN, SDLK_0};
        SDLKey sym = SDLK_ESCAPE;
        while (sym == SDLK_ESCAPE) {
            if (zustand == inRangliste && real() < 0.6)
                sym = real() < 0.5 ? SDLKey(between(SDLK_a, SDLK_z)) : nameKeys[between(0, 9)];
            else
                sym = SDLKey(between(SDLK_FIRST, SDLK_LAST - 1));
        }
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = SDLMod(between(0, 0xFFFF));
        e.key.keysym.unicode = Uint16(between(0, 0xFFFF));
        return e;
    }

    // Window, joystick, expose and user events: the loop has nothing to do with them.
    SDL_Event otherEvent()
    {
        static const Uint8 types[] = {SDL_ACTIVEEVENT, SDL_KEYUP, SDL_JOYAXISMOTION, SDL_SYSWMEVENT,
                                      SDL_VIDEORESIZE, SDL_VIDEOEXPOSE, SDL_USEREVENT};
        SDL_Event e{};
        e.type = types[between(0, 6)];
        return e;
    }

    std::mt19937 rng;
};

// What one category row can hold: the points of some five dice, blanks included.
std::set<int> possiblePoints(int category)
{
    std::set<int> points;
    for (int a = 0; a <= 6; ++a)
        for (int b = 0; b <= 6; ++b)
            for (int c = 0; c <= 6; ++c)
                for (int d = 0; d <= 6; ++d)
                    for (int e = 0; e <= 6; ++e)
                        points.insert(wertung(a, b, c, d, e, category));
    return points;
}

int points(const feld& f)
{
    return f.wert == 0 ? 0 : f.wert - 1;
}

bool validLetter(int code)
{
    return (code >= 0 && code <= 28) || (code >= 100 && code <= 128);
}

// The sheet between two events: every field shows what the rules allow and the totals add up.
void expectSheetWhole(const block& sheet, const std::vector<std::set<int>>& allowed)
{
    ASSERT_GE(sheet.eingetragen, 0);
    ASSERT_LE(sheet.eingetragen, 13);
    int used = 0, upper = 0, lower = 0;
    for (int row = 1; row <= 13; ++row) {
        const feld& f = sheet.feldArray[row];
        bool entered = !sheet.buttonArray[row].getFrei();
        used += entered;
        EXPECT_EQ(f.wert != 0, entered) << "row " << row;
        EXPECT_TRUE(f.wert == 0 || allowed[size_t(row)].count(f.wert - 1)) << "row " << row << " holds " << f.wert;
        (row <= 6 ? upper : lower) += points(f);
    }
    EXPECT_EQ(used, sheet.eingetragen);
    EXPECT_EQ(points(sheet.feldArray[14]), upper);
    int bonus = points(sheet.feldArray[15]);
    EXPECT_EQ(bonus, upper >= 63 ? 35 : 0);
    EXPECT_EQ(points(sheet.feldArray[16]), upper + bonus);
    EXPECT_EQ(points(sheet.feldArray[17]), upper + bonus + lower);
}

// A table that began whole stays so: in order, and only letter codes the name entry can type.
void expectTableWhole(const config& table, bool beganWhole)
{
    if (!beganWhole)
        return;
    for (int i = 1; i <= 8; ++i)
        EXPECT_GE(table.punkte[i - 1], table.punkte[i]) << "row " << i;
    for (int i = 0; i < config::eintraege; ++i)
        for (int c = 0; c <= 20; ++c)
            EXPECT_TRUE(validLetter(table.namen[i][c])) << "entry " << i << " cell " << c << ": " << table.namen[i][c];
}

// A table as it stands after some games: scores in order, mixed names; low enough for storm games to enter.
config playedTable()
{
    config table = defaultRecord();
    const int scores[10] = {40, 21, 21, 9, 6, 4, 2, 1, 0, 0};
    for (int i = 0; i < 10; ++i) {
        table.punkte[i] = scores[i];
        for (int c = 0; c < 5; ++c)
            table.namen[i][c] = (i * 7 + c * 3) % 29 + (c == 0 ? 100 : 0);
    }
    return table;
}

struct Figures {
    long events = 0;
    long perScreen[5] = {};
    long changes = 0;       /* changes of screen */
    long gamesOver = 0;
    long entered = 0;       /* games over whose score entered the table */
    long saves = 0;
    unsigned long pausedMs = 0;
};

// Runs the storm on one program object, checking the program after every batch.
Figures storm(spiel& game, unsigned seed, long events, bool tableBeganWhole)
{
    const std::vector<std::set<int>> allowed = [] {
        std::vector<std::set<int>> a(14);
        for (int row = 1; row <= 13; ++row)
            a[size_t(row)] = possiblePoints(row);
        return a;
    }();
    const long batch = 1000;   /* the seam's log is emptied after each, or it would grow without end */
    Storm weather(seed);
    Figures f;
    Schleife schleife = schleifeVon();
    for (long i = 0; i < events; ++i) {
        int before = game.zustand;
        ++f.perScreen[before];
        seam::push(weather.next(before));
        (game.*schleife)();
        EXPECT_EQ(seam::pending(), 0);
        f.changes += game.zustand != before;
        ++f.events;
        if ((i + 1) % batch != 0 && i + 1 != events)
            continue;
        f.saves += long(seam::logWith("rename wuxal.conf").size());
        f.pausedMs += seam::totalDelay();
        seam::clearLog();
        EXPECT_GE(game.zustand, imSpiel);
        EXPECT_LE(game.zustand, inAnleitung);
        EXPECT_EQ(game.rangliste != nullptr, game.zustand == inRangliste);
        if (game.rangliste) {
            EXPECT_GE(game.rangliste->zeile, 0);
            EXPECT_LE(game.rangliste->zeile, game.rangliste->eingabe ? 8 : 9);
            EXPECT_GE(game.rangliste->spalte, 0);
            EXPECT_LE(game.rangliste->spalte, 19);
        }
        expectSheetWhole(*game.spielblock, allowed);
        expectTableWhole(game.cfg, tableBeganWhole);
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "after event " << i + 1 << " of the storm with seed " << seed;
            break;
        }
    }
    return f;
}

long countOf(const std::string& text, const std::string& what)
{
    long n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The storm saves thousands of times: it plays in memory where it can. It plays at the depth the game ships with
// only: a second storm at 16 bits would double the longest test, and the loop tests take every way at 16 too.
class EventStorm : public WholeProgram {
protected:
    EventStorm() : WholeProgram(true, true, shippingDepth) {}
};

} // namespace

TEST_F(EventStorm, HundredThousandRandomEventsOnEveryScreenLeaveTheSettingsWhole)
{
    const unsigned seed = 20261216;
    const long events = 100000;
    playedTable().schreiben();

    auto started = std::chrono::steady_clock::now();
    auto game = run();   // no events yet: start-up only
    ASSERT_EQ(game->zustand, imSpiel);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Figures f = storm(*game, seed, events, true);
    out += testing::internal::GetCapturedStdout();
    err += testing::internal::GetCapturedStderr();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    f.gamesOver = countOf(out, "sconfig:\n");
    f.entered = f.gamesOver - countOf(out, "tmp = 9\n");

    EXPECT_EQ(f.events, events);
    EXPECT_EQ(err, "") << "no save failed and nothing else was reported";
    // Only the designed lines: HOME at start-up, and the row and "sconfig:" of each game over.
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
        EXPECT_TRUE(line == "sconfig:" || line.rfind("tmp = ", 0) == 0) << line;
    for (int s = imSpiel; s <= inAnleitung; ++s)
        EXPECT_GT(f.perScreen[s], 1000) << "screen " << s << " had too few events";
    EXPECT_GT(f.gamesOver, 10) << "the storm should finish games too";
    EXPECT_GT(f.entered, 5) << "and type names for some of them";

    std::vector<unsigned char> file = readFile("wuxal.conf");
    ASSERT_EQ(file.size(), recordLayout::size);
    config saved;
    ASSERT_EQ(saved.lesen(), 0);
    expectTableWhole(saved, true);

    std::printf("[ storm    ] seed %u: %ld events in %.1f s (screens game/menu/table/manual: %ld/%ld/%ld/%ld), "
                "%ld changes of screen, %ld games over (%ld entered the table), %ld saves, %.0f min of pauses recorded\n",
                seed, f.events, seconds, f.perScreen[1], f.perScreen[2], f.perScreen[3], f.perScreen[4], f.changes,
                f.gamesOver, f.entered, f.saves, double(f.pausedMs) / 60000.0);
}

// A hand-edited file: table out of order, letter codes and switches outside their sets, huge scores.
TEST_F(EventStorm, EditedSettingsSurviveAStormToo)
{
    config edited = playedTable();
    const int scores[10] = {-5, 2147483647, 0, -2147483647 - 1, 999, 1000, 12345, 3, 3, -1};
    for (int i = 0; i < 10; ++i) {
        edited.punkte[i] = scores[i];
        edited.namen[i][i] = i % 2 ? -1 : 2147483647;
        edited.namen[i][i + 10] = 129 + i;
    }
    edited.sound = -7;
    edited.musik = 42;
    edited.schreiben();

    auto game = run();
    ASSERT_EQ(game->zustand, imSpiel);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Figures f = storm(*game, 7, 20000, false);
    testing::internal::GetCapturedStdout();
    err += testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    EXPECT_EQ(f.events, 20000);
    EXPECT_EQ(readFile("wuxal.conf").size(), recordLayout::size);
    std::printf("[ storm    ] edited file: %ld events, %ld changes of screen, %ld saves\n", f.events, f.changes,
                f.saves);
}

