// Stand-in pictures: painted surfaces written as BMP, and RGBA PNGs written by hand.
#include "standins.h"
#include "core/bigendian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Makes pictures for tests in two ways. A StandInPicture owns a 24-bit surface that chained calls
// paint, and then either writes it as BMP or hands it over; after release() it holds none, so
// painting and saving come first. For pictures with alpha, saveAlphaPng collects RGBA rows in
// memory and wraps them in zlib data and PNG chunks.
Uint32 mapped(SDL_Surface* surface, Rgb c)
{
    return SDL_MapRGB(surface->format, Uint8(c.r), Uint8(c.g), Uint8(c.b));
}

} // namespace

StandInPicture::StandInPicture(int w, int h, Rgb background)
    : surface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0x00ff00, 0x0000ff, 0))
{
    SDL_FillRect(surface, nullptr, mapped(surface, background));
}

StandInPicture::~StandInPicture()
{
    SDL_FreeSurface(surface);
}

StandInPicture& StandInPicture::paint(int x, int y, int w, int h, Rgb colour)
{
    // SDL_FillRect may write the clipped area back into the rectangle, hence a local one. Width
    // and height are unsigned 16-bit, so -1 would become 65535.
    SDL_Rect r = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
    SDL_FillRect(surface, &r, mapped(surface, colour));
    return *this;
}

// A pitch wider than the cell leaves background between cells: with pitch 15 and width 14, cell 1
// covers x 15 to 28 and column 29 stays.
StandInPicture& StandInPicture::cells(int count, int pitch, int cellWidth, const std::function<Rgb(int cell)>& colourOf)
{
    for (int i = 0; i < count; ++i)
        paint(pitch * i, 0, cellWidth, surface->h, colourOf(i));
    return *this;
}

StandInPicture& StandInPicture::colourKey(Rgb key)
{
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY, mapped(surface, key));
    return *this;
}

void StandInPicture::save(const std::string& path) const
{
    makeFolderOf(path);
    EXPECT_EQ(SDL_SaveBMP(surface, path.c_str()), 0) << "could not write " << path;
}

SDL_Surface* StandInPicture::release()
{
    SDL_Surface* taken = surface;
    // The caller now owns the surface; the null keeps the destructor from freeing it too.
    surface = nullptr;
    return taken;
}

namespace {

uint32_t crc32(const unsigned char* data, size_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // 0 - (crc & 1) is all ones or zero, so the polynomial is applied only when a 1 is shifted
        // out.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void be32(std::vector<unsigned char>& out, uint32_t v)
{
    unsigned char bytes[4];
    writeBigEndian32(bytes, int32_t(v));
    out.insert(out.end(), bytes, bytes + 4);
}

void pngChunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& data)
{
    // The length counts the data alone, while the checksum also covers the four type letters.
    be32(png, uint32_t(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    be32(png, crc32(body.data(), body.size()));
}

// Uncompressed (stored) deflate blocks are enough for a picture that only has to load.
std::vector<unsigned char> zlibStored(const std::vector<unsigned char>& raw)
{
    std::vector<unsigned char> z = {0x78, 0x01};
    size_t pos = 0;
    // A block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, the second
    // marked final. Empty input still gets its one final block.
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
    // The Adler-32 checksum runs over the raw bytes, not the block headers; both sums stay below
    // 65536, so they pack into one word.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    be32(z, b << 16 | a);
    return z;
}

} // namespace

void saveAlphaPng(const std::string& path, int w, int h, const std::function<Rgba(int x, int y)>& pixel)
{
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
    makeFolderOf(path);
    writeFile(path, png);
}
