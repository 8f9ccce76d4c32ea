// The dice table: tray, five dice and the cup, dragging, rolling and the rolls-left digit.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"
#include "core/config.h"
#include "core/pictures.h"
#include "field/wuerfel.h"

#include <array>

class screenW final {
public:
    screenW(SDL_Surface* screen, PictureStore& pictures);
    ~screenW();
    screenW(const screenW&) = delete;
    screenW& operator=(const screenW&) = delete;

    // Pointer motion; gedrueckt tells whether the left button is held.
    void ziehen(int mx, int my, SDL_Surface* screen, bool gedrueckt);
    // Left press: rolls the dice of the throwing part when the cup is hit and a roll is left.
    void wuerfeln(int mx, int my, SDL_Surface* screen, const config& einstellungen);
    void neuerZug(SDL_Surface* screen);
    // The values of dice 1 to 5, as the score sheet counts them.
    std::array<int, 5> werte() const;

    wuerfel* wuerfelArray = nullptr;  /* [1..5] the dice, [6] the cup, [0] unused; owned */
    SDL_Surface* ablage = nullptr;    /* the tray picture, owned */
    SDL_Rect rect = {0, 0, 0, 0};     /* work rectangle of every blit and update */
    Mix_Chunk* wurfSound = nullptr;   /* the rolling sound, owned */
    int32_t wuerfe = 0;               /* rolls left in this turn, 3..0 */
    bool greifbar = false;            /* the next held motion may pick up a die */
    int32_t auswahl = 99;             /* die being dragged, 1..5; 99 = none */
    SDL_Surface* ziffern = nullptr;   /* the digit strip, borrowed from the picture store */
};
