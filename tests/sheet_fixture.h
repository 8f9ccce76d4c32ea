// Stand-in pictures and sounds for the score sheet's tests: plain colours and silence of known sizes.
#pragma once
#include "SDL.h"
#include "support.h"

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fixture {

inline Uint32 rgb(SDL_Surface* s, Rgb c)
{
    return SDL_MapRGB(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b));
}

// A picture of w x h in one colour, with painted rectangles, saved under a path of the game.
class Picture {
public:
    Picture(int w, int h, Rgb background)
        : surface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0x00ff00, 0x0000ff, 0))
    {
        SDL_FillRect(surface, nullptr, rgb(surface, background));
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    Picture& paint(int x, int y, int w, int h, Rgb c)
    {
        SDL_Rect r = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
        SDL_FillRect(surface, &r, rgb(surface, c));
        return *this;
    }

    void save(const std::string& path) { savePictureAs(surface, path); }

private:
    SDL_Surface* surface;
};

// A second of silence, 44100 Hz stereo: long enough to hold its channel during a test.
inline void saveSound(const std::string& path)
{
    saveSilence(path, 44100, 2, 44100);
}

// Digit d of the strip is painted in its own colour; the column between cells in another.
inline Rgb digitColour(int d)
{
    static const Rgb colours[10] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 255, 0}, {255, 0, 255},
                                    {0, 255, 255}, {128, 0, 0},   {0, 128, 0},   {0, 0, 128},   {128, 128, 0}};
    return colours[d];
}
const Rgb fieldColour = {255, 255, 255};
const Rgb gapColour = {64, 64, 64};

inline void saveDigitsAndField()
{
    Picture digits(150, 16, gapColour);
    for (int d = 0; d < 10; ++d)
        digits.paint(15 * d, 0, 14, 16, digitColour(d));
    digits.save("images/int.png");
    Picture(70, 20, fieldColour).save("images/feld.png");
}

// Frame k of the strip (k = 0..6) at y = 22 k in its own colour, the row between frames in gapColour.
inline Rgb frameColour(int k)
{
    return Rgb{40 * k, 200, 255 - 40 * k};
}

inline void saveAnimationStrip()
{
    Picture strip(69, 22 * 7, gapColour);
    for (int k = 0; k <= 6; ++k)
        strip.paint(0, 22 * k, 69, 21, frameColour(k));
    strip.save("images/anibutton.png");
}

const Rgb labelColour = {200, 100, 0};

// Every label 80 x 20, so that the rows can be hit at known places.
inline void saveLabels()
{
    for (const char* stem : {"1er", "2er", "3er", "4er", "5er", "6er", "3pa", "4pa", "fha", "kstr", "gstr", "kni", "cha"})
        Picture(80, 20, labelColour).save(std::string("images/") + stem + ".png");
}

inline void saveSheetSounds()
{
    for (const char* name : {"sounds/tick.wav", "sounds/gameover.wav", "sounds/blocks.wav"})
        saveSound(name);
}

} // namespace fixture
