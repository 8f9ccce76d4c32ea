// Stand-in pictures and sound of known colours and sizes, under the names the dice and the play field load.
#pragma once
#include "SDL.h"
#include "support.h"

#include <algorithm>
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
    if (!savePictureAs(s, file))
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

// A tenth of a second of silence, 44100 Hz stereo.
inline void rollSound()
{
    saveSilence("sounds/wuerfel13.wav", 4410, 2, 44100);
}

// RGBA PNG pictures, for transparency the way the game's own pictures have it.
struct Rgba {
    unsigned char r, g, b, a;
};

inline uint32_t crc32(const unsigned char* data, size_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void be32(std::vector<unsigned char>& out, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<unsigned char>(v >> s));
}

inline void pngChunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& data)
{
    be32(png, uint32_t(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    be32(png, crc32(body.data(), body.size()));
}

// Uncompressed (stored) deflate blocks are enough for a picture that only has to load.
inline std::vector<unsigned char> zlibStored(const std::vector<unsigned char>& raw)
{
    std::vector<unsigned char> z = {0x78, 0x01};
    size_t pos = 0;
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<unsigned char>(n));
        z.push_back(static_cast<unsigned char>(n >> 8));
        z.push_back(static_cast<unsigned char>(~n));
        z.push_back(static_cast<unsigned char>(~n >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    be32(z, b << 16 | a);
    return z;
}

template <typename Pixel>
void writePng(const std::string& file, int w, int h, Pixel pixel)
{
    mkdir("images", 0755);
    std::vector<unsigned char> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0); /* no row filter */
        for (int x = 0; x < w; ++x) {
            Rgba p = pixel(x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    be32(header, uint32_t(w));
    be32(header, uint32_t(h));
    header.insert(header.end(), {8, 6, 0, 0, 0}); /* 8 bits, RGBA */
    pngChunk(png, "IHDR", header);
    pngChunk(png, "IDAT", zlibStored(raw));
    pngChunk(png, "IEND", {});
    writeFile(file, png);
}

// A rounded square: transparent outside the corners' quarter circles.
inline Rgba roundedPixel(int x, int y, int w, int h, Rgba inside)
{
    const int r = 6;
    int cx = x < r ? r : x >= w - r ? w - r - 1 : x;
    int cy = y < r ? r : y >= h - r ? h - r - 1 : y;
    bool out = (x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r;
    return out ? Rgba{0, 0, 0, 0} : inside;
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
