// The one place that loads pictures, effects and tunes from the files beside the game.
#include "core/laden.h"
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

Mix_Music* loadMusic(const char* path, TuneReader read)
{
    return withRetry<Mix_Music>(path, read);
}
