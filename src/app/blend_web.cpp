// The fades' blend in the browser: SDL's own blit, which blends in the canvas.
#include "app/blend.h"

// The desktop's loop works on SDL 1.2's pixels in memory; emscripten's surfaces are canvases, whose pixels
// reach memory only by a copy of the whole surface.
int blendBlit(SDL_Surface* picture, SDL_Rect* from, SDL_Surface* screen, SDL_Rect* to)
{
    return SDL_UpperBlit(picture, from, screen, to);
}
