// The one place that loads pictures, effects and tunes from the files beside the game.
#include "core/laden.h"
#include "core/pixelblock.h"
#include "SDL_image.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename T, typename Load>
T* withRetry(const char* path, Load load)
{
    T* loaded = load(path);
    if (!loaded)
        loaded = load(path);
    return loaded;
}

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

ByteMove byteMove(const SDL_PixelFormat* from, const SDL_PixelFormat* to)
{
    ByteMove move = {from->BytesPerPixel, {-1, -1, -1, -1}};
    const Uint32 masks[3] = {from->Rmask, from->Gmask, from->Bmask};
    const int shifts[3] = {to->Rshift, to->Gshift, to->Bshift};
    for (int k = 0; k < move.bytes; ++k) {
        const int bit = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * k : 8 * (move.bytes - 1 - k);
        for (int c = 0; c < 3; ++c)
            if ((masks[c] >> bit & 0xff) == 0xff)
                move.shift[k] = shifts[c];
    }
    return move;
}

void widenRow(const Uint8* from, Uint32* to, int width, const ByteMove& move)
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

// A 32-bit surface of the screen's channels without alpha, its pixels from keep while it has room.
SDL_Surface* solidSurface(int w, int h, const SDL_PixelFormat* screen, PixelBlock* keep)
{
    const int pitch = 4 * w;
    if (void* pixels = keep ? keep->take(std::size_t(pitch) * std::size_t(h)) : nullptr)
        return SDL_CreateRGBSurfaceFrom(pixels, w, h, 32, pitch, screen->Rmask, screen->Gmask, screen->Bmask, 0);
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, screen->Rmask, screen->Gmask, screen->Bmask, 0);
}

// SDL 1.2 converts a picture of 8-bit channels to a 32-bit screen through its generic loop, some 70
// instructions a pixel: milliseconds for each full-window picture. For a solid picture this loop gives the
// very pixels SDL_DisplayFormat gives, its alpha channel (if any) dropped as SDL drops it.
SDL_Surface* solidInScreenFormat(SDL_Surface* picture, const SDL_PixelFormat* screen, PixelBlock* keep)
{
    const SDL_PixelFormat* f = picture->format;
    const int bytes = f->BytesPerPixel;
    // Pictures of the screen's own layout SDL copies as they are.
    const bool packed = bytes == 3 || (bytes == 4 && f->Amask != 0);
    if (!packed || f->palette || !byteChannels(f) || screen->BytesPerPixel != 4 || screen->Amask != 0 ||
        !byteChannels(screen))
        return SDL_DisplayFormat(picture);
    SDL_Surface* converted = solidSurface(picture->w, picture->h, screen, keep);
    if (!converted)
        return nullptr;
    const ByteMove move = byteMove(f, screen);
    const bool rgbToXrgb = move.bytes == 3 && move.shift[0] == 16 && move.shift[1] == 8 && move.shift[2] == 0;
    SDL_LockSurface(picture);
    for (int y = 0; y < picture->h; ++y) {
        const Uint8* from = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(converted->pixels) + y * converted->pitch);
        if (rgbToXrgb)
            widenRgbToXrgb(from, to, picture->w);
        else
            widenRow(from, to, picture->w, move);
    }
    SDL_UnlockSurface(picture);
    return converted;
}

// A file's bytes, mapped read-only while the object lives: a module is read once from front to back, and
// the file's pages are already in memory, where a copy would fault in fresh pages first.
class MappedFile {
public:
    explicit MappedFile(const char* path)
    {
        const int file = open(path, O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return;
        struct stat about;
        if (fstat(file, &about) == 0 && S_ISREG(about.st_mode) && about.st_size > 0) {
            void* mapped = mmap(nullptr, size_t(about.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
            if (mapped != MAP_FAILED) {
                data = static_cast<const Uint8*>(mapped);
                length = size_t(about.st_size);
            }
        }
        close(file);
    }
    ~MappedFile()
    {
        if (data)
            munmap(const_cast<Uint8*>(data), length);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const Uint8* bytes() const { return data; }
    size_t size() const { return length; }

private:
    const Uint8* data = nullptr; /* null when the file could not be mapped */
    size_t length = 0;
};

// A module's bytes as a stream. libmikmod reads a module one byte at a time: from a file each byte is a
// library call, and SDL's own memory stream copies each with memcpy; here one byte is one assignment.
struct ModuleBytes {
    const Uint8* bytes;
    size_t size;
    size_t at = 0; /* the next byte to read */
};

ModuleBytes& moduleOf(SDL_RWops* stream)
{
    return *static_cast<ModuleBytes*>(stream->hidden.unknown.data1);
}

int moduleSeek(SDL_RWops* stream, int offset, int whence)
{
    ModuleBytes& m = moduleOf(stream);
    long base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? long(m.at) : long(m.size);
    long to = base + offset;
    if (to < 0 || to > long(m.size))
        return -1;
    m.at = size_t(to);
    return int(to);
}

int moduleRead(SDL_RWops* stream, void* into, int size, int count)
{
    ModuleBytes& m = moduleOf(stream);
    if (size == 1 && count == 1 && m.at < m.size) {
        *static_cast<Uint8*>(into) = m.bytes[m.at++];
        return 1;
    }
    if (size <= 0 || count <= 0)
        return 0;
    const size_t whole = std::min(size_t(count), (m.size - m.at) / size_t(size));
    std::memcpy(into, m.bytes + m.at, whole * size_t(size));
    m.at += whole * size_t(size);
    return int(whole);
}

int moduleWrite(SDL_RWops*, const void*, int, int)
{
    return -1;
}

int moduleClose(SDL_RWops* stream)
{
    SDL_FreeRW(stream);
    return 0;
}

// A module is decoded whole while it loads, so its bytes need not outlive the call.
Mix_Music* loadModule(const char* path)
{
    const MappedFile file(path);
    if (!file.bytes())
        return nullptr;
    ModuleBytes module = {file.bytes(), file.size()};
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->seek = moduleSeek;
    stream->read = moduleRead;
    stream->write = moduleWrite;
    stream->close = moduleClose;
    stream->hidden.unknown.data1 = &module;
    return Mix_LoadMUSType_RW(stream, MUS_MOD, 1);
}

} // namespace

SDL_Surface* loadImage(const char* path)
{
    return withRetry<SDL_Surface>(path, [](const char* p) { return IMG_Load(p); });
}

Mix_Chunk* loadSound(const char* path)
{
    // The stream is freed by the loader, also when it fails.
    return withRetry<Mix_Chunk>(path, [](const char* p) { return Mix_LoadWAV_RW(SDL_RWFromFile(p, "rb"), 1); });
}

Mix_Music* loadMusic(const char* path)
{
    return withRetry<Mix_Music>(path, loadModule);
}

SDL_Surface* copyOf(SDL_Surface* picture)
{
    // SDL_ConvertSurface blits without the source's alpha and colour key and leaves them off the copy.
    return picture ? SDL_ConvertSurface(picture, picture->format, SDL_SWSURFACE) : nullptr;
}

void setAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha)
{
    if (surface)
        SDL_SetAlpha(surface, flags, alpha);
}

SDL_Surface* inScreenFormat(SDL_Surface* picture, PixelBlock* keep)
{
    if (!picture || !SDL_GetVideoSurface())
        return picture;
    bool solid = isOpaque(picture);
    // A colour key becomes alpha too: on a 16-bit screen other colours could take on the key.
    SDL_Surface* converted =
        solid ? solidInScreenFormat(picture, SDL_GetVideoSurface()->format, keep) : SDL_DisplayFormatAlpha(picture);
    if (!converted)
        return picture;
    // SDL hands the picture's alpha flag on to the copy; a solid picture needs none.
    if (solid && (converted->flags & SDL_SRCALPHA))
        setAlpha(converted, 0, SDL_ALPHA_OPAQUE);
    SDL_FreeSurface(picture);
    return converted;
}

void updateRect(SDL_Surface* screen, SDL_Rect r)
{
    if (screen)
        SDL_UpdateRects(screen, 1, &r);
}
