// The desktop's twin without X11: SDL's own wait, and the window shown by SDL.
#include "app/plattform_desktop.h"

// SDL looks for events every 10 ms, and so shows sdl12-compat's last frame within 10 ms of its frame.
int waitForSdl(SDL_Event* event)
{
    return SDL_WaitEvent(event);
}

Canvas canvasPastSdl(SDL_Surface*)
{
    return Canvas{};
}
