// Where the rooms meet the screen: a picture's alpha, a screen update and a designed pause, each safe with a
// missing surface. The platform decides how an update reaches the display and how a pause waits.
#pragma once
#include "SDL.h"

// SDL_SetAlpha on a picture that may be missing.
void setAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha);

// A blit as SDL_UpperBlit does it and a fill as SDL_FillRect does it, with the same answers.
int blit(SDL_Surface* picture, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to);
int fill(SDL_Surface* target, SDL_Rect* r, Uint32 colour);

// How the game's blits, fills and alphas are drawn: SDL's own functions until the platform, whose SDL may keep
// its pictures elsewhere than in memory, sets its own.
struct Drawing {
    int (*blit)(SDL_Surface* picture, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to);
    int (*fill)(SDL_Surface* target, SDL_Rect* r, Uint32 colour);
    int (*alpha)(SDL_Surface* surface, Uint32 flags, Uint8 alpha);
};
void setDrawing(const Drawing& drawing);

// Updates a copy of the rectangle: SDL's blit may already have clipped the caller's.
void updateRect(SDL_Surface* screen, SDL_Rect r);

// How updated parts of the game's picture reach the display. SDL_UpdateRects until the platform, which knows
// the window, sets its own.
using Presenter = void (*)(SDL_Surface* screen, int count, SDL_Rect* rects);
void setPresenter(Presenter present);

// A designed pause between two pictures. SDL_Delay until the platform sets its own; a pause keeps its length
// on a screen in view either way.
using Pauser = void (*)(Uint32 ms);
void setPauser(Pauser pause);
void pauseFor(Uint32 ms);
