// Drawing helpers that tolerate a missing picture or a clipped rectangle.
#include "core/draw.h"

void setAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha)
{
    if (surface)
        SDL_SetAlpha(surface, flags, alpha);
}

void updateRect(SDL_Surface* screen, SDL_Rect r)
{
    if (screen)
        SDL_UpdateRects(screen, 1, &r);
}
