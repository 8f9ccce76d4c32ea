// Stand-in pictures and sound of known colours and sizes, under the names the dice and the play field load.
#pragma once
#include "SDL.h"
#include "support.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace bilder {

// Colours far enough apart to tell them from each other on the 16-bit screen.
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

inline const char* path(unsigned wert)
{
    static const char* paths[] = {"images/w1.gif", "images/w1.png", "images/w2.png",
                                  "images/w3.png", "images/w4.png", "images/w5.png",
                                  "images/w6.png", "images/becher.png", "images/becher1.png"};
    return paths[wert];
}

inline SDL_Surface* surface(int w, int h)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
}

inline void fillRect(SDL_Surface* s, int x, int y, int w, int h, Rgb c)
{
    SDL_Rect r = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b)));
}

// SDL_image tells the format from the content, so a BMP under a .png or .gif name loads fine.
inline void save(SDL_Surface* s, const std::string& file)
{
    mkdir("images", 0755);
    if (SDL_SaveBMP(s, file.c_str()) != 0)
        throw std::runtime_error("could not write " + file);
    SDL_FreeSurface(s);
}

inline void plain(const std::string& file, int w, int h, Rgb c)
{
    SDL_Surface* s = surface(w, h);
    fillRect(s, 0, 0, w, h, c);
    save(s, file);
}

inline void dice(int w = dieSize, int h = dieSize)
{
    for (unsigned v = 0; v <= 6; ++v)
        plain(path(v), w, h, face(v));
    plain(path(7), cupSize[0], cupSize[1], face(7));
    plain(path(8), cupSize[0], cupSize[1], face(8));
}

inline void trayPicture()
{
    SDL_Surface* s = surface(traySize[0], traySize[1]);
    fillRect(s, 0, 0, traySize[0], traySize[1], tray);
    fillRect(s, 8, 150, 300, 200, lowerPart);
    fillRect(s, 8, 150, 4, 4, marker);
    save(s, "images/ablage.png");
}

inline void digitStrip()
{
    SDL_Surface* s = surface(200, 20);
    for (int d = 0; d < 10; ++d)
        fillRect(s, 20 * d, 0, 20, 20, digit(d));
    save(s, "images/int1.png");
}

// A tenth of a second of silence, 44100 Hz, 16-bit stereo.
inline void rollSound()
{
    mkdir("sounds", 0755);
    const uint32_t samples = 4410, dataBytes = samples * 4;
    std::vector<unsigned char> wav;
    auto text = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    auto le = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    text("RIFF");
    le(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    le(16, 4);
    le(1, 2);          /* PCM */
    le(2, 2);          /* channels */
    le(44100, 4);      /* rate */
    le(44100 * 4, 4);  /* bytes per second */
    le(4, 2);          /* block size */
    le(16, 2);         /* bits */
    text("data");
    le(dataBytes, 4);
    wav.resize(wav.size() + dataBytes, 0);
    writeFile("sounds/wuerfel13.wav", wav);
}

// Everything the play field loads.
inline void field()
{
    dice();
    trayPicture();
    digitStrip();
    rollSound();
}

} // namespace bilder
