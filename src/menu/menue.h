// The main menu: highlights under the pointer, the two switch indicators and the commands.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"
#include "core/config.h"
#include "core/layout.h"
#include "core/pictures.h"

enum menuBefehl {
    keinBefehl = 0,
    neuesSpiel = 1,
    soundUmschalten = 2,
    bestenliste = 3,
    anleitung = 4,
    beenden = 5,
    musikUmschalten = 6
};

class menue {
public:
    menue(SDL_Surface* screen, const config& einstellungen, PictureStore& pictures);
    ~menue();
    menue(const menue&) = delete;
    menue& operator=(const menue&) = delete;

    // Redraws the indicators, then returns the command under (x, y).
    int klicken(int x, int y, SDL_Surface* screen, const config& einstellungen);
    void ueberfahren(int x, int y, SDL_Surface* screen, const config& einstellungen);
    void schalterZeichnen(SDL_Surface* screen, const config& einstellungen);

    bool markiert = false;              /* a highlight is drawn now */
    bool bereit = true;                 /* entering a button may draw a highlight */
    SDL_Surface* hintergrund = nullptr; /* the menu picture, borrowed from the picture store */
    SDL_Surface* markierung = nullptr;  /* the highlight drawn last, owned */
    SDL_Rect rect = layout::wholeScreen; /* what a repaint updates */
    Mix_Chunk* tickSound = nullptr;     /* the highlight tick, owned */
};
