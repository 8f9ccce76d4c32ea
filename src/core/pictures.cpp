// The pictures that several objects show: each loaded and converted once, then lent.
#include "core/pictures.h"
#include "core/convert.h"
#include "core/laden.h"

PictureStore::~PictureStore()
{
    for (auto& entry : pictures)
        SDL_FreeSurface(entry.second);
}

SDL_Surface* PictureStore::borrow(const std::string& path)
{
    auto found = pictures.find(path);
    if (found != pictures.end())
        return found->second;
    SDL_Surface* picture = inScreenFormat(loadImage(path.c_str()));
    if (picture)
        pictures.emplace(path, picture);
    return picture;
}
