// The main menu: highlights under the pointer, the two switch indicators and the commands.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"
#include "core/config.h"

enum menuBefehl {
    keinBefehl = 0,
    neuesSpiel = 1,
    soundUmschalten = 2,
    bestenliste = 3,
    anleitung = 4,
    beenden = 5,
    musikUmschalten = 6
};

// A screen button with a highlight: inclusive bounds, the highlight picture and its top-left corner.
// The high-score screen's buttons work the same way.
struct knopf {
    int befehl;
    int links, rechts, oben, unten;
    const char* markierungsBild;
    Sint16 markierungX, markierungY;
};

// The first of the n buttons whose bounds hold (x, y), or null.
const knopf* knopfBei(const knopf* knoepfe, int n, int x, int y);
// Replaces markierung by the button's highlight picture and shows it at its corner, at its own size;
// false when the picture is missing and nothing was drawn.
bool markierungZeigen(const knopf& k, SDL_Surface*& markierung, SDL_Surface* screen);

class menue {
public:
    menue(SDL_Surface* screen, const config& einstellungen);
    ~menue();
    menue(const menue&) = delete;
    menue& operator=(const menue&) = delete;

    // Redraws the indicators, then returns the command under (x, y).
    int klicken(int x, int y, SDL_Surface* screen, const config& einstellungen);
    void ueberfahren(int x, int y, SDL_Surface* screen, const config& einstellungen);
    void schalterZeichnen(SDL_Surface* screen, const config& einstellungen);

    bool markiert = false;              /* a highlight is drawn now */
    bool bereit = true;                 /* entering a button may draw a highlight */
    SDL_Surface* hintergrund = nullptr; /* the menu picture, owned */
    SDL_Surface* markierung = nullptr;  /* the highlight drawn last, owned */
    SDL_Rect rect = {0, 0, 640, 480};   /* the whole screen */
    Mix_Chunk* tickSound = nullptr;     /* the highlight tick, owned */
};
