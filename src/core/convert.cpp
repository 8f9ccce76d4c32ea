// Converting pictures to the screen's format.
#include "core/convert.h"
#include "core/draw.h"

namespace {

// True when no pixel of the picture lets anything through: no colour key, and an alpha channel (if any)
// that is solid everywhere.
bool isOpaque(SDL_Surface* picture)
{
    const SDL_PixelFormat* f = picture->format;
    if (picture->flags & SDL_SRCCOLORKEY)
        return false;
    if (f->Amask == 0)
        return true;
    if (f->BytesPerPixel != 4)
        return false;
    bool solid = true;
    SDL_LockSurface(picture);
    for (int y = 0; y < picture->h && solid; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w && solid; ++x)
            solid = (row[x] & f->Amask) == f->Amask;
    }
    SDL_UnlockSurface(picture);
    return solid;
}

// Red, green and blue of eight bits each, each a whole byte of the pixel.
bool byteChannels(const SDL_PixelFormat* f)
{
    return f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 && f->Rshift % 8 == 0 && f->Gshift % 8 == 0 &&
           f->Bshift % 8 == 0;
}

// Where each byte of a picture's pixel goes in the screen's: a shift, or nothing for its alpha byte.
struct ByteMove {
    int bytes;
    int shift[4]; /* -1: dropped */
};

ByteMove byteMove(const SDL_PixelFormat& from, const SDL_PixelFormat& to, int byteOrder)
{
    ByteMove move = {from.BytesPerPixel, {-1, -1, -1, -1}};
    const Uint32 masks[3] = {from.Rmask, from.Gmask, from.Bmask};
    const int shifts[3] = {to.Rshift, to.Gshift, to.Bshift};
    for (int k = 0; k < move.bytes; ++k) {
        // The masks speak of the pixel as a number: its lowest byte comes first in memory on a little-endian
        // host, last on a big-endian one.
        const int bit = byteOrder == SDL_LIL_ENDIAN ? 8 * k : 8 * (move.bytes - 1 - k);
        for (int c = 0; c < 3; ++c)
            if ((masks[c] >> bit & 0xff) == 0xff)
                move.shift[k] = shifts[c];
    }
    return move;
}

void widenBytes(const Uint8* from, Uint32* to, int width, const ByteMove& move)
{
    const int s0 = move.shift[0], s1 = move.shift[1], s2 = move.shift[2], s3 = move.shift[3];
    for (int x = 0; x < width; ++x, from += move.bytes) {
        Uint32 v = 0;
        v |= s0 >= 0 ? Uint32(from[0]) << s0 : 0;
        v |= s1 >= 0 ? Uint32(from[1]) << s1 : 0;
        v |= s2 >= 0 ? Uint32(from[2]) << s2 : 0;
        if (move.bytes == 4)
            v |= s3 >= 0 ? Uint32(from[3]) << s3 : 0;
        to[x] = v;
    }
}

// The layout of every full-window picture on the usual screen (PNG's RGB onto XRGB): with shifts the compiler
// knows, half the general loop's instructions.
void widenRgbToXrgb(const Uint8* from, Uint32* to, int width)
{
    for (int x = 0; x < width; ++x, from += 3)
        to[x] = Uint32(from[0]) << 16 | Uint32(from[1]) << 8 | Uint32(from[2]);
}

// A solid picture in the screen's own format: SDL_DisplayFormat's own conversion (SDL_ConvertSurface into the
// screen's format), without the alpha flag that SDL_DisplayFormat would hand on and the game takes off again.
// Called directly, since emscripten's SDL declares SDL_DisplayFormat but has none; there every surface is a
// canvas of the one format with alpha, and this gives that.
SDL_Surface* inDisplayFormat(SDL_Surface* picture, const SDL_PixelFormat* screen)
{
    return SDL_ConvertSurface(picture, const_cast<SDL_PixelFormat*>(screen), SDL_SWSURFACE);
}

// SDL 1.2 converts a picture of 8-bit channels to a 32-bit screen through its generic loop, some 70
// instructions a pixel: milliseconds for each full-window picture. For a solid picture this loop gives the
// very pixels SDL_DisplayFormat gives, its alpha channel (if any) dropped as SDL drops it.
SDL_Surface* solidInScreenFormat(SDL_Surface* picture, const SDL_PixelFormat* screen)
{
    const SDL_PixelFormat* f = picture->format;
    const int bytes = f->BytesPerPixel;
    // Pictures of the screen's own layout SDL copies as they are.
    const bool packed = bytes == 3 || (bytes == 4 && f->Amask != 0);
    if (!packed || f->palette || !byteChannels(f) || screen->BytesPerPixel != 4 || screen->Amask != 0 ||
        !byteChannels(screen))
        return inDisplayFormat(picture, screen);
    SDL_Surface* converted = SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, 32, screen->Rmask,
                                                  screen->Gmask, screen->Bmask, 0);
    if (!converted)
        return nullptr;
    SDL_LockSurface(picture);
    for (int y = 0; y < picture->h; ++y)
        widenRow(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch,
                 reinterpret_cast<Uint32*>(static_cast<Uint8*>(converted->pixels) + y * converted->pitch),
                 picture->w, *f, *screen, SDL_BYTEORDER);
    SDL_UnlockSurface(picture);
    return converted;
}

} // namespace

void widenRow(const Uint8* from, Uint32* to, int width, const SDL_PixelFormat& picture,
              const SDL_PixelFormat& screen, int byteOrder)
{
    // Worked out again for each row: a dozen steps beside the row's hundreds of pixels.
    const ByteMove move = byteMove(picture, screen, byteOrder);
    if (move.bytes == 3 && move.shift[0] == 16 && move.shift[1] == 8 && move.shift[2] == 0)
        widenRgbToXrgb(from, to, width);
    else
        widenBytes(from, to, width, move);
}

SDL_Surface* inScreenFormat(SDL_Surface* picture)
{
    if (!picture || !SDL_GetVideoSurface())
        return picture;
    bool solid = isOpaque(picture);
    // A colour key becomes alpha too: on a 16-bit screen other colours could take on the key.
    SDL_Surface* converted =
        solid ? solidInScreenFormat(picture, SDL_GetVideoSurface()->format) : SDL_DisplayFormatAlpha(picture);
    if (!converted)
        return picture;
    // SDL hands the picture's alpha flag on to the copy; a solid picture needs none.
    if (solid && (converted->flags & SDL_SRCALPHA))
        setAlpha(converted, 0, SDL_ALPHA_OPAQUE);
    SDL_FreeSurface(picture);
    return converted;
}

SDL_Surface* copyOf(SDL_Surface* picture)
{
    // SDL_ConvertSurface blits without the source's alpha and colour key and leaves them off the copy.
    return picture ? SDL_ConvertSurface(picture, picture->format, SDL_SWSURFACE) : nullptr;
}
