// Stand-in pictures and sound of known colours and sizes, under the names the dice and the play field load.
#pragma once
#include "standins.h"
#include "support.h"

namespace fieldMedia {

// Colours far enough apart to tell them from each other at either depth, even as 16 bits round them.
inline Rgb face(unsigned wert)
{
    static const Rgb colours[] = {
        {248, 248, 248}, {248, 0, 0}, {0, 248, 0}, {0, 0, 248}, {248, 248, 0},
        {248, 0, 248}, {0, 248, 248}, {128, 64, 0}, {64, 32, 128},
    };
    return colours[wert];
}
inline Rgb digit(int d)
{
    return Rgb{16 + 16 * d, 200, 8};
}
const Rgb tray{40, 40, 40};
const Rgb lowerPart{80, 120, 80};
const Rgb marker{200, 100, 16}; /* the first 4 x 4 pixels of the tray's lower part, at (8, 150) */

const int traySize[2] = {308, 350};
const int dieSize = 30;
const int cupSize[2] = {50, 60};

// The picture of each die value: 0 the blank die, 1..6 the faces, 7 the cup, 8 the shaken cup.
inline const char* path(unsigned wert)
{
    static const char* paths[] = {"images/w1.gif", "images/w1.png", "images/w2.png",
                                  "images/w3.png", "images/w4.png", "images/w5.png",
                                  "images/w6.png", "images/becher.png", "images/becher1.png"};
    return paths[wert];
}

inline void saveDice(int w = dieSize, int h = dieSize)
{
    for (unsigned v = 0; v <= 6; ++v)
        StandInPicture(w, h, face(v)).save(path(v));
    StandInPicture(cupSize[0], cupSize[1], face(7)).save(path(7));
    StandInPicture(cupSize[0], cupSize[1], face(8)).save(path(8));
}

// Everything the play field loads: the dice, the tray, the digits of the rolls left and the roll's sound.
inline void saveAll()
{
    saveDice();
    StandInPicture(traySize[0], traySize[1], tray)
        .paint(8, 150, 300, 200, lowerPart)
        .paint(8, 150, 4, 4, marker)
        .save("images/ablage.png");
    StandInPicture(200, 20, Rgb{0, 0, 0}).cells(10, 20, 20, digit).save("images/int1.png");
    saveSilence("sounds/wuerfel13.wav", 4410, 2, 44100); /* a tenth of a second */
}

} // namespace fieldMedia
