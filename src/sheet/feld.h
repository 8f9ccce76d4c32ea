// A number field of the score sheet that counts its points up.
#pragma once
#include "SDL.h"
#include "core/elemente.h"

class feld : public elemente {
public:
    feld();
    ~feld();
    feld(const feld&) = delete;
    feld& operator=(const feld&) = delete;

    void setPosition(int x, int y);
    void laden(const int& startwert);
    void zeichne(SDL_Surface* ziel);
    // Adds punkte and counts the shown number up, 30 ms a step.
    void hochzaehlen(int punkte, SDL_Surface* ziel);

    SDL_Surface* bild = nullptr;    /* the empty field, owned */
    SDL_Surface* ziffern = nullptr; /* the digit strip, owned */
    int32_t wert = 0;               /* 0 = empty, otherwise the shown points plus 1 */
    SDL_Rect zielRect = {0, 0, 0, 0}; /* where the field was drawn last */
};
