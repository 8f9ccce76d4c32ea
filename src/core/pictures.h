// The pictures that several objects show: each loaded and converted once, then lent.
#pragma once
#include "SDL.h"

#include <map>
#include <string>

class PictureStore {
public:
    PictureStore() = default;
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // The picture at path in the screen's format, loaded with the one retry at the first request. The store
    // keeps it until it is destroyed; callers borrow it and never free it. A picture that cannot be loaded
    // yields null, and the next request tries again.
    SDL_Surface* borrow(const std::string& path);

private:
    std::map<std::string, SDL_Surface*> pictures; /* by path; each owned */
};
