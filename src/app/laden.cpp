// The one place that loads pictures, effects and tunes from the files beside the game.
#include "laden.h"
#include "SDL_image.h"

#include <vector>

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

// The whole file in one read; false when it cannot be opened or read.
bool readWhole(const char* path, std::vector<Uint8>& bytes)
{
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file)
        return false;
    int size = SDL_RWseek(file, 0, RW_SEEK_END);
    bool read = size > 0 && SDL_RWseek(file, 0, RW_SEEK_SET) == 0;
    if (read) {
        bytes.resize(size_t(size));
        read = SDL_RWread(file, bytes.data(), size, 1) == 1;
    }
    SDL_RWclose(file);
    return read;
}

// libmikmod asks for a module one byte at a time: from a file every byte is a library call, from memory a
// copy. A module is decoded whole while it loads, so its bytes need not outlive the call.
Mix_Music* loadModule(const char* path)
{
    std::vector<Uint8> bytes;
    if (!readWhole(path, bytes))
        return nullptr;
    return Mix_LoadMUSType_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), MUS_MOD, 1);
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

void setAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha)
{
    if (surface)
        SDL_SetAlpha(surface, flags, alpha);
}

SDL_Surface* inScreenFormat(SDL_Surface* picture)
{
    if (!picture || !SDL_GetVideoSurface())
        return picture;
    bool solid = isOpaque(picture);
    // A colour key becomes alpha too: on a 16-bit screen other colours could take on the key.
    SDL_Surface* converted = solid ? SDL_DisplayFormat(picture) : SDL_DisplayFormatAlpha(picture);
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
