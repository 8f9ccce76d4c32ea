// One die, or the dice cup: a picture chosen by its value, kept inside the tray.
#pragma once
#include "SDL.h"
#include "core/elemente.h"

class wuerfel : public elemente {
public:
    wuerfel();
    ~wuerfel();
    wuerfel(const wuerfel&) = delete;
    wuerfel& operator=(const wuerfel&) = delete;

    // 0 blank, 1..6 the faces, 7 the standing cup, 8 the tipped cup.
    void setWert(unsigned int v);
    // Clamped to the tray; decides whether the die lies in the throwing part.
    void setPosition(int x, int y);
    // Draws without updating the screen.
    void zeichne(SDL_Surface* ziel);

    bool imWurf = false;         /* lies in the lower, throwing part of the tray */
    int32_t wert = 0;            /* 0..8, see setWert */
    SDL_Surface* bild = nullptr; /* picture of the current value, owned */
    SDL_Rect zielRect = {0, 0, 0, 0}; /* where the die was drawn last */
};
