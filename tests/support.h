// Helpers shared by the tests and the benchmarks: scratch folders, the dummy screen, pixels, files, the record.
#pragma once
#include "SDL.h"
#include "core/config.h"

#include <cstddef>
#include <string>
#include <vector>

// The settings file as the game writes it, under the tests' names (layout::record): one record, every number a
// big-endian int32. A tag; the names of letter codes; the scores; the sound switch; the music switch. The
// config tests pin these offsets to the documented bytes, so that a change to the file shows there.
namespace recordLayout {
const size_t size = layout::record::size;
const size_t names = layout::record::namesAt; /* entry i, cell c at names + nameBytes i + 4 c */
const size_t nameBytes = layout::record::nameBytes;
const size_t scores = layout::record::scoresAt; /* entry i at scores + 4 i */
const size_t sound = layout::record::soundAt;
const size_t music = layout::record::musicAt;
// The last byte of the number at offset: where a small value such as a switch or a low score lies.
inline size_t lowByte(size_t offset)
{
    return offset + 3;
}
} // namespace recordLayout

// A fresh working directory with links to the game's images/ and sounds/; the test runs inside it.
// inMemory puts it on the file system in memory where there is one: a test that saves thousands of
// times would wait for each save's fsync on a disk.
class WorkDir {
public:
    explicit WorkDir(bool withMedia = true, bool inMemory = false);
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    const std::string& path() const { return dir; }

private:
    std::string dir;
    std::string previous;
};

// The repository root, where images/ and sounds/ lie.
std::string sourceDir();

// The depths of the game's window: the display's own where it is deeper than 16 bits, which makes 32 on today's
// desktops (the depth the game ships with), and 16 where the display has no more.
const int shippingDepth = 32;
const int leastDepth = 16;

// SDL with the dummy drivers, the mixer open and a 640 x 480 screen of the given depth (SDL's dummy driver makes
// the screen as deep as it is asked to).
class DummyScreen {
public:
    explicit DummyScreen(int depth = shippingDepth);
    ~DummyScreen();
    DummyScreen(const DummyScreen&) = delete;
    DummyScreen& operator=(const DummyScreen&) = delete;
    SDL_Surface* screen = nullptr;
};

// The colour at (x, y) of a surface as 8-bit red, green, blue.
struct Rgb {
    int r, g, b;
};
Rgb pixelAt(SDL_Surface* surface, int x, int y);
bool sameColour(Rgb a, Rgb b, int tolerance = 8);
// Fills the whole surface with one colour.
void fill(SDL_Surface* surface, int r, int g, int b);

// Makes the folder a file is to go in (one level: "images/w1.png" makes "images").
void makeFolderOf(const std::string& path);
// Writes a silent 16-bit PCM WAV of the given number of frames, channels and rate, making its folder.
void saveSilence(const std::string& path, unsigned frames, unsigned channels, unsigned rate);

// The settings at their defaults, reset without the reset's line reaching the output.
config defaultRecord();

std::vector<unsigned char> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<unsigned char>& bytes);
bool fileExists(const std::string& path);
