// A number field of the score sheet that counts its points up.
#pragma once
#include "SDL.h"
#include "core/elemente.h"
#include "core/pictures.h"

class feld : public elemente {
public:
    feld();
    ~feld();
    feld(const feld&) = delete;
    feld& operator=(const feld&) = delete;

    void setPosition(int x, int y);
    // Borrows the two pictures from pictures, which must outlive the field.
    void laden(const int& startwert, PictureStore& pictures);
    void zeichne(SDL_Surface* ziel);
    // Adds punkte and counts the shown number up, 30 ms a step.
    void hochzaehlen(int punkte, SDL_Surface* ziel);

    SDL_Surface* bild = nullptr;    /* the empty field, borrowed */
    SDL_Surface* ziffern = nullptr; /* the digit strip, borrowed */
    int32_t wert = 0;               /* 0 = empty, otherwise the shown points plus 1 */
    SDL_Rect zielRect = {0, 0, 0, 0}; /* where the field was drawn last */
};
