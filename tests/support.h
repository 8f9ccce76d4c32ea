// Helpers shared by the tests: a scratch working directory, a dummy screen, pixels and files.
#pragma once
#include "SDL.h"

#include <string>
#include <vector>

// A fresh working directory with links to the game's images/ and sounds/; the test runs inside it.
class WorkDir {
public:
    explicit WorkDir(bool withMedia = true);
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

// SDL with the dummy drivers, the mixer open and a 640 x 480 16-bit screen, as the game opens them.
class DummyScreen {
public:
    DummyScreen();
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

// Saves a picture under a name the game loads (SDL_image reads a BMP whatever the name says),
// making its folder first; false when it could not be written. The picture stays the caller's.
bool savePictureAs(SDL_Surface* picture, const std::string& path);
// Writes a silent 16-bit PCM WAV of the given number of frames, channels and rate, making its folder.
void saveSilence(const std::string& path, unsigned frames, unsigned channels, unsigned rate);

std::vector<unsigned char> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<unsigned char>& bytes);
bool fileExists(const std::string& path);
