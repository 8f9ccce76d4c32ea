// The application: start-up, the event loop, the screen states and the changes between screens.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"
#include "core/config.h"
#include "core/pictures.h"

class screenW;
class block;
class menue;
class highscore;

enum spielZustand { imSpiel = 1, imMenue = 2, inRangliste = 3, inAnleitung = 4 };

class spiel {
public:
    // Runs the whole program; returns only when waiting for an event fails.
    spiel();
    ~spiel();
    spiel(const spiel&) = delete;
    spiel& operator=(const spiel&) = delete;

    void spielAnlegen();
    bool leisteKlick(int x, int y);
    void abblenden();
    void aufblenden(SDL_Surface* bild);

    config cfg;                          /* the settings record */
    PictureStore pictures;               /* the pictures shown by more than one screen or change */
    SDL_Surface* screen = nullptr;       /* the game's picture, owned by the platform (openWindow) */
    SDL_Surface* hintergrund = nullptr;  /* the game screen's picture, borrowed from pictures */
    SDL_Rect rect = {0, 0, 0, 0};        /* full-screen blits and updates */
    Mix_Music* track = nullptr;          /* the loaded tune, owned */
    screenW* spielfeld = nullptr;        /* play field of the current game */
    block* spielblock = nullptr;         /* score sheet of the current game */
    menue* hauptmenue = nullptr;         /* the main menu */
    highscore* rangliste = nullptr;      /* the high-score screen, only in state 3 */
    int zustand = 0;                     /* imSpiel, imMenue, inRangliste or inAnleitung */

private:
    void speichern();
    void starten();
    void schleife();
    void taste(const SDL_Event& ereignis);
    void bewegung(const SDL_Event& ereignis);
    void knopfGedrueckt(const SDL_Event& ereignis);
    void menueBefehl(int befehl);
    void spielLoeschen();
    void ranglisteLoeschen();
    void tuneLaden(const char* pfad);
    void tuneSpielen();
    void tuneWechseln(const char* pfad);
    void spielZeigen();
    void menueZeigen();
    void ranglisteZeigen();

    // Changes of screen.
    void neuesSpielImSpiel();
    void zumMenue();
    void spielEnde();
    void neuesSpielAusMenue();
    void rangListeAusMenue();
    void anleitungAusMenue();
    void beendenAusMenue();
    void neuesSpielAusRangliste();
    void menueAusRangliste();
};
