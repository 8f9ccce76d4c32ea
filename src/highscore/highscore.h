// The high-score table: drawing it, entering a finished game's score and typing the name.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"
#include "core/config.h"
#include "core/layout.h"
#include "core/pictures.h"

enum ranglisteBefehl { ranglisteNichts = 0, ranglisteNeuesSpiel = 1, zumMenue = 2 };

class highscore {
public:
    explicit highscore(PictureStore& pictures);
    ~highscore();
    highscore(const highscore&) = delete;
    highscore& operator=(const highscore&) = delete;

    void hintergrundZeichnen(SDL_Surface* screen);
    void tabelleZeichnen(SDL_Surface* screen, config& tabelle);
    // Enters the score if it beats row 8 and starts the name entry; always 1.
    int eintragen(SDL_Surface* screen, config& tabelle, int punkte);
    // 1 new game, 2 back to the menu, 0 neither.
    int klicken(int x, int y);
    void ueberfahren(int x, int y, SDL_Surface* screen);
    // Draws glyph zeichen at (zeile, spalte) and moves the cursor one cell right.
    void zeichenSetzen(SDL_Surface* screen, int zeichen, bool gross);
    // The name entry's key handler.
    void taste(SDL_Surface* screen, config& tabelle, const SDL_Event& ereignis);

    bool markiert = false;              /* a button highlight is drawn now */
    bool bereit = true;                 /* entering a button may draw a highlight */
    SDL_Surface* hintergrund = nullptr; /* a copy of the table picture with everything drawn on it, owned */
    SDL_Surface* markierung = nullptr;  /* the highlight drawn last, owned */
    SDL_Rect rect = layout::wholeScreen; /* where the table picture lies */
    int zeile = 9;                      /* row under entry 0..8; 9 = none */
    int spalte = 0;                     /* cursor cell 0..19 */
    bool eingabe = false;               /* name entry is active */
    SDL_Surface* ziffern = nullptr;     /* digits, borrowed from the picture store */
    SDL_Surface* kleinAbc = nullptr;    /* lower-case glyphs, owned */
    SDL_Surface* grossAbc = nullptr;    /* upper-case glyphs, owned */
    Mix_Chunk* siegerSound = nullptr;   /* a new best score, owned */

private:
    PictureStore& pictures;             /* lends the table picture and the digits */
};
