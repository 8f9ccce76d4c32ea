// Where the rooms meet the screen: a picture's alpha, a screen update and a designed pause.
#include "core/draw.h"

namespace {

Presenter presenter = SDL_UpdateRects;
Pauser pauser = SDL_Delay;
// SDL's own, through functions of the game's: emscripten's SDL declares its rectangles to read as const.
int sdlBlit(SDL_Surface* picture, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to)
{
    return SDL_UpperBlit(picture, from, target, to);
}

int sdlFill(SDL_Surface* target, SDL_Rect* r, Uint32 colour)
{
    return SDL_FillRect(target, r, colour);
}

const Drawing sdlDrawing = {sdlBlit, sdlFill, SDL_SetAlpha};
Drawing drawing = sdlDrawing;

} // namespace

void setPresenter(Presenter present)
{
    presenter = present ? present : SDL_UpdateRects;
}

void setDrawing(const Drawing& d)
{
    drawing = d;
}

void setAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha)
{
    if (surface)
        drawing.alpha(surface, flags, alpha);
}

int blit(SDL_Surface* picture, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to)
{
    return drawing.blit(picture, from, target, to);
}

int fill(SDL_Surface* target, SDL_Rect* r, Uint32 colour)
{
    return drawing.fill(target, r, colour);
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
