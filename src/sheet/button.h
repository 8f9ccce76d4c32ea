// The label of one category row on the score sheet, with its pick animation.
#pragma once
#include "SDL.h"
#include "core/elemente.h"

class button final : private elemente {
public:
    button();
    ~button();
    button(const button&) = delete;
    button& operator=(const button&) = delete;

    void laden(int nummer);
    int getNummer() const;
    void setFrei(bool wert);
    bool getFrei() const;

    void setPosition(int x, int y);
    void zeichne(SDL_Surface* ziel);
    // The mark's frames, each held for its pause (layout::pauses::pickFrame); the last stays as the mark of a
    // used category.
    void animieren(SDL_Surface* ziel);

    using elemente::getX;
    using elemente::getY;
    using elemente::getHoehe;
    using elemente::getBreite;

    SDL_Surface* bild = nullptr;    /* the category label, owned */
    SDL_Surface* aniBild = nullptr; /* the animation strip, owned */
    SDL_Rect zielRect = {0, 0, 0, 0}; /* where the button was drawn last */
    int32_t nummer = 0;             /* picture number last passed to laden */
    bool frei = false;              /* the category has not been used yet */
};
