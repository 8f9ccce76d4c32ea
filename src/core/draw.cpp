// Small drawing helpers: a picture's alpha and a screen update, each safe with a missing surface.
#include "core/draw.h"

namespace {

Presenter presenter = SDL_UpdateRects;

} // namespace

void setPresenter(Presenter present)
{
    presenter = present ? present : SDL_UpdateRects;
}

void setAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha)
{
    if (surface)
        SDL_SetAlpha(surface, flags, alpha);
}

void updateRect(SDL_Surface* screen, SDL_Rect r)
{
    if (screen)
        presenter(screen, 1, &r);
}
