// Stand-in pictures for the tests: known sizes and colours, saved under the names the game loads.
#pragma once
#include "SDL.h"
#include "support.h"

#include <functional>
#include <string>

// A picture of w x h in one colour, with rectangles or a strip of cells painted on it.
class StandInPicture {
public:
    StandInPicture(int w, int h, Rgb background);
    ~StandInPicture();
    StandInPicture(const StandInPicture&) = delete;
    StandInPicture& operator=(const StandInPicture&) = delete;

    StandInPicture& paint(int x, int y, int w, int h, Rgb colour);
    // count cells side by side, cell i from x = pitch * i, cellWidth wide and as high as the picture;
    // what lies between them keeps the background.
    StandInPicture& cells(int count, int pitch, int cellWidth, const std::function<Rgb(int cell)>& colourOf);
    // Pixels of this colour are left out where the picture is drawn.
    StandInPicture& colourKey(Rgb key);

    // Saved as a BMP, which SDL_image reads whatever the name says (".png", ".gif"), its folder made
    // first; the test fails if it cannot be written.
    void save(const std::string& path) const;
    // Hands the surface to the caller, as IMG_Load would; the picture is empty afterwards.
    SDL_Surface* release();

private:
    SDL_Surface* surface;
};

// A pixel of a picture with its own alpha channel.
struct Rgba {
    unsigned char r, g, b, a;
};

// An RGBA PNG, for transparency the way the game's own pictures have it (a BMP has no alpha).
void saveAlphaPng(const std::string& path, int w, int h, const std::function<Rgba(int x, int y)>& pixel);
