// The one place that loads pictures, effects and tunes from the files beside the game.
#include "laden.h"
#include "SDL_image.h"

namespace {

template <typename T, typename Load>
T* withRetry(const char* path, Load load)
{
    T* loaded = load(path);
    if (!loaded)
        loaded = load(path);
    return loaded;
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
    return withRetry<Mix_Music>(path, [](const char* p) { return Mix_LoadMUS(p); });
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
    bool transparent = picture->format->Amask != 0 || (picture->flags & SDL_SRCCOLORKEY);
    SDL_Surface* converted = transparent ? SDL_DisplayFormatAlpha(picture) : SDL_DisplayFormat(picture);
    if (!converted)
        return picture;
    SDL_FreeSurface(picture);
    return converted;
}

void updateRect(SDL_Surface* screen, SDL_Rect r)
{
    if (screen)
        SDL_UpdateRects(screen, 1, &r);
}
