// Stand-in pictures and sounds for the score sheet's tests: plain colours and silence of known sizes.
#pragma once
#include "standins.h"
#include "support.h"

#include <string>

namespace sheetMedia {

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
    StandInPicture(150, 16, gapColour).cells(10, 15, 14, digitColour).save("images/int.png");
    StandInPicture(70, 20, fieldColour).save("images/feld.png");
}

// Frame k of the strip (k = 0..6) at y = 22 k in its own colour, the row between frames in gapColour.
inline Rgb frameColour(int k)
{
    return Rgb{40 * k, 200, 255 - 40 * k};
}

inline void saveAnimationStrip()
{
    StandInPicture strip(69, 22 * 7, gapColour);
    for (int k = 0; k <= 6; ++k)
        strip.paint(0, 22 * k, 69, 21, frameColour(k));
    strip.save("images/anibutton.png");
}

const Rgb labelColour = {200, 100, 0};

// Every label 80 x 20, so that the rows can be hit at known places.
inline void saveLabels()
{
    for (const char* stem : {"1er", "2er", "3er", "4er", "5er", "6er", "3pa", "4pa", "fha", "kstr", "gstr", "kni", "cha"})
        StandInPicture(80, 20, labelColour).save(std::string("images/") + stem + ".png");
}

// A second of silence each, 44100 Hz stereo: long enough to hold its channel during a test.
inline void saveSounds()
{
    for (const char* name : {"sounds/tick.wav", "sounds/gameover.wav", "sounds/blocks.wav"})
        saveSilence(name, 44100, 2, 44100);
}

inline void saveAll()
{
    saveLabels();
    saveAnimationStrip();
    saveDigitsAndField();
    saveSounds();
}

} // namespace sheetMedia
