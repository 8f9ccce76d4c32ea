// Where the rooms meet the screen: a picture's alpha, a screen update and a designed pause.
#include "core/draw.h"

namespace {

Presenter presenter = SDL_UpdateRects;
Pauser pauser = SDL_Delay;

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

void setPauser(Pauser pause)
{
    pauser = pause ? pause : SDL_Delay;
}

void pauseFor(Uint32 ms)
{
    pauser(ms);
}
