// Long play: a storm of random pointer, button and key events through the event loop on every screen,
// after which the settings, the sheet and the table must still be whole.
#include "sheet/block.h"
#include "core/config.h"
#include "highscore/highscore.h"
#include "menu/menue.h"
#include "field/screenW.h"
#include "seam.h"
#include "app/spiel.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// The loop is private to the program, which runs it from its constructor until the events run out.
// The storm resumes it on the same object after each event, so that it sees the screen every event
// meets. An explicit instantiation may name a private member; that is how the test reaches it.
using Schleife = void (spiel::*)();
Schleife schleifeVon();
template <Schleife S>
struct SchleifenZugang {
    friend Schleife schleifeVon() { return S; }
};
template struct SchleifenZugang<&spiel::schleife>;

namespace {

struct Point {
    int x, y;
};

struct Spot {
    Point at;
    int jitter;    /* pixels either way */
    double weight;
};

bool inside(Point p, int left, int right, int top, int bottom)
{
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
}

// The designed ways to end: left out, everything else may happen.
bool endsTheProgram(int zustand, Point p)
{
    return (zustand == imSpiel && inside(p, 11, 74, 9, 28)) || (zustand == imMenue && inside(p, 259, 342, 351, 369));
}

int rowY(int row)
{
    return row <= 6 ? 16 + 24 * row + 8 : 85 + 25 * row + 8;
}

// Where presses and motion of each screen gather, so that every screen is reached and left often;
// half of all positions are anywhere in the window.
std::vector<Spot> spotsOf(int zustand)
{
    switch (zustand) {
    case imSpiel: {
        std::vector<Spot> s = {{{545, 295}, 12, 4.0},   // cup
                               {{200, 18}, 30, 0.1},    // toolbar new game
                               {{120, 18}, 25, 0.2},    // toolbar menu
                               {{350, 320}, 60, 1.0},   // dice in the tray
                               {{450, 170}, 60, 0.5}};  // the keeping part
        for (int row = 1; row <= 13; ++row)
            s.push_back({{170, rowY(row)}, 12, 1.0});
        return s;
    }
    case imMenue:
        return {{{300, 138}, 8, 0.5}, {{300, 170}, 8, 2.0}, {{300, 205}, 8, 2.0},
                {{300, 245}, 8, 0.7}, {{300, 285}, 8, 0.5}};
    case inRangliste:
        return {{{80, 445}, 40, 0.3}, {{540, 445}, 20, 0.3}, {{290, 230}, 140, 3.0}};
    default:
        return {{{580, 450}, 30, 1.0}, {{320, 240}, 200, 3.0}};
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
        Point p = {s.at.x + between(-s.jitter, s.jitter), s.at.y + between(-s.jitter, s.jitter)};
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
                        points.insert(block::wertung(a, b, c, d, e, category));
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
    config table;
    testing::internal::CaptureStdout();
    table.zuruecksetzen();
    testing::internal::GetCapturedStdout();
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

std::unique_ptr<spiel> startGame()
{
    auto game = std::make_unique<spiel>();   // no events yet: start-up only
    EXPECT_EQ(game->zustand, imSpiel);
    return game;
}

long countOf(const std::string& text, const std::string& what)
{
    long n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The storm saves thousands of times, and on a disk every save waits for its fsync. Where a file
// system in memory is at hand the storm plays there, with links to the game's pictures and sounds.
class MemoryDir {
public:
    MemoryDir()
    {
        char pattern[] = "/dev/shm/wuxal-storm-XXXXXX";
        if (access("/dev/shm", W_OK) != 0 || !mkdtemp(pattern))
            return;
        dir = pattern;
        char here[4096];
        previous = getcwd(here, sizeof here) ? here : ".";
        if (symlink((sourceDir() + "/images").c_str(), (dir + "/images").c_str()) != 0 ||
            symlink((sourceDir() + "/sounds").c_str(), (dir + "/sounds").c_str()) != 0 || chdir(dir.c_str()) != 0)
            throw std::runtime_error("cannot prepare " + dir);
    }
    ~MemoryDir()
    {
        if (dir.empty() || chdir(previous.c_str()) != 0)
            return;
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    MemoryDir(const MemoryDir&) = delete;
    MemoryDir& operator=(const MemoryDir&) = delete;

private:
    std::string dir;
    std::string previous;
};

class EventStorm : public testing::Test {
protected:
    void SetUp() override { seam::reset(); }
    WorkDir fallback;   /* used where there is no memory file system */
    MemoryDir dir;
};

} // namespace

TEST_F(EventStorm, HundredThousandRandomEventsOnEveryScreenLeaveTheSettingsWhole)
{
    const unsigned seed = 20261216;
    const long events = 100000;
    playedTable().schreiben();

    auto started = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto game = startGame();
    Figures f = storm(*game, seed, events, true);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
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
    ASSERT_EQ(file.size(), size_t(config::dateiGroesse));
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

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto game = startGame();
    Figures f = storm(*game, 7, 20000, false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(f.events, 20000);
    EXPECT_EQ(readFile("wuxal.conf").size(), size_t(config::dateiGroesse));
    std::printf("[ storm    ] edited file: %ld events, %ld changes of screen, %ld saves\n", f.events, f.changes,
                f.saves);
}

namespace {

// Bytes the program holds on the heap now: every picture, sound and screen object lives there.
size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

long residentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void click(int x, int y)
{
    seam::setPointer(x, y);
    seam::press(x, y);
}

void scriptWholeGame()
{
    for (int row = 1; row <= 13; ++row) {
        click(545, 295);
        click(170, rowY(row));
    }
    seam::key(SDLK_a);
    seam::key(SDLK_b, KMOD_LSHIFT);
    click(300, 300);                 // saves the name
}

// Ten changes of screen, from the menu back to the menu, through every kind of change but game over and quit.
void scriptTenChanges()
{
    click(300, 285);   // manual page
    click(580, 450);   // back to the menu
    click(300, 245);   // high scores
    click(80, 445);    // new game from the table
    click(200, 18);    // toolbar new game
    click(120, 18);    // toolbar menu
    click(300, 138);   // new game from the menu
    click(120, 18);    // toolbar menu
    click(300, 245);   // high scores
    click(540, 445);   // back to the menu
}

class LongPlay : public testing::Test {
protected:
    void SetUp() override { seam::reset(); }

    // Runs the scripted events on the same program and empties the log afterwards.
    void play(spiel& game)
    {
        (game.*schleifeVon())();
        ASSERT_EQ(seam::pending(), 0);
        seam::clearLog();
    }

    WorkDir fallback;
    MemoryDir dir;
};

} // namespace

// A whole game, then 200 changes of screen with two more games over among them: the heap must not grow.
TEST_F(LongPlay, MemoryStaysFlatOverTwoHundredChangesOfScreen)
{
    testing::internal::CaptureStdout();
    auto game = startGame();
    scriptWholeGame();
    click(540, 445);
    play(*game);
    ASSERT_EQ(game->zustand, imMenue);
    EXPECT_GT(game->cfg.punkte[0], 0) << "the game went over and its score entered";
    // A few rounds first: every picture kept for the changes of screen is loaded, and the libraries'
    // own buffers have grown to their size.
    for (int round = 0; round < 3; ++round) {
        scriptTenChanges();
        play(*game);
    }

    const size_t heapBefore = heapInUse();
    const long rssBefore = residentKb();
    size_t heapLow = heapBefore, heapHigh = heapBefore;
    int changes = 0;
    for (int round = 1; round <= 20; ++round) {
        if (round % 10 == 0) {
            click(300, 138);       // new game, played to its end, then back to the menu
            scriptWholeGame();
            click(540, 445);
            play(*game);
            ASSERT_EQ(game->zustand, imMenue);
            changes += 3;
        }
        // The round begins with a new game, which lets the played sheet go: each round ends alike.
        scriptTenChanges();
        play(*game);
        changes += 10;
        ASSERT_EQ(game->zustand, imMenue) << "round " << round;
        heapLow = std::min(heapLow, heapInUse());
        heapHigh = std::max(heapHigh, heapInUse());
    }
    const size_t heapAfter = heapInUse();
    const long rssAfter = residentKb();
    testing::internal::GetCapturedStdout();

    std::printf("[ memory   ] %d changes of screen, 2 of them games over: heap %zu -> %zu bytes (lowest %zu, highest %zu), "
                "resident %ld -> %ld kB\n",
                changes, heapBefore, heapAfter, heapLow, heapHigh, rssBefore, rssAfter);
    // A picture left behind by each change, or by each round of ten, would add far more. The little that
    // grows is the test's own: the seam remembers the file name of every sound at each new address.
    EXPECT_LT(heapAfter, heapBefore + 128 * 1024);
}
