// The main menu: button highlights with their tick, the sound and music indicators, and the commands.
#include "menu/menue.h"
#include "core/knopf.h"
#include "core/laden.h"

namespace {

// In command order, which is the order the pointer is tested in. Two highlights sit off their
// button's usual one-pixel margin (manual page at x 253, quit at y 353) to match the artwork.
const knopf knoepfe[] = {
    {neuesSpiel, 245, 366, 130, 146, "images/menu1.png", 244, 129},
    {soundUmschalten, 235, 376, 164, 179, "images/menu2.png", 234, 163},
    {bestenliste, 253, 353, 238, 256, "images/menu3.png", 252, 237},
    {anleitung, 255, 347, 276, 293, "images/menu4.png", 253, 275},
    {beenden, 259, 342, 351, 369, "images/menu5.png", 258, 353},
    {musikUmschalten, 273, 329, 198, 214, "images/menu8.png", 272, 197},
};

const int knopfZahl = int(sizeof knoepfe / sizeof knoepfe[0]);

const int schalterBreite = 35;
const Sint16 anQuelleX = 0;
const Sint16 ausQuelleX = 45;

void schalterBlitten(SDL_Surface* bild, bool an, Sint16 zielY, SDL_Surface* screen, SDL_Rect ganz)
{
    SDL_Rect quelle = {an ? anQuelleX : ausQuelleX, 0, Uint16(schalterBreite), Uint16(bild->h)};
    SDL_Rect ziel = {400, zielY, Uint16(schalterBreite), Uint16(bild->h)};
    SDL_BlitSurface(bild, &quelle, screen, &ziel);
    updateRect(screen, ganz);
}

} // namespace

menue::menue(SDL_Surface*, const config&, PictureStore& pictures)
{
    // The changes of screen into the menu show the same picture.
    hintergrund = pictures.borrow("images/menueback.png");
    tickSound = loadSound("sounds/tick1.wav");
}

menue::~menue()
{
    SDL_FreeSurface(markierung);
    Mix_FreeChunk(tickSound);
}

int menue::klicken(int x, int y, SDL_Surface* screen, const config& einstellungen)
{
    schalterZeichnen(screen, einstellungen);
    const knopf* k = knopfBei(knoepfe, knopfZahl, x, y);
    return k ? k->befehl : keinBefehl;
}

void menue::ueberfahren(int x, int y, SDL_Surface* screen, const config& einstellungen)
{
    const Hover wechsel = markierungFolgen(knopfBei(knoepfe, knopfZahl, x, y), markiert, bereit, markierung, screen);
    // The tick belongs to a drawn highlight: a missing picture stays silent too.
    if (wechsel == Hover::highlightDrawn && einstellungen.sound && tickSound)
        Mix_PlayChannelTimed(-1, tickSound, 0, -1);
    if (wechsel != Hover::highlightGone)
        return;
    SDL_Rect ganz = rect;
    if (hintergrund)
        SDL_BlitSurface(hintergrund, nullptr, screen, &ganz);
    else if (screen)
        SDL_FillRect(screen, &ganz, 0); // without the picture, black at least takes the highlight away
    schalterZeichnen(screen, einstellungen);
    updateRect(screen, rect);
}

void menue::schalterZeichnen(SDL_Surface* screen, const config& einstellungen)
{
    // Loaded for each drawing and let go at once: the menu shows the indicators rarely.
    SDL_Surface* bild = loadImage("images/menu6.png");
    if (!bild)
        return;
    schalterBlitten(bild, einstellungen.sound != 0, 166, screen, rect);
    schalterBlitten(bild, einstellungen.musik != 0, 202, screen, rect);
    SDL_FreeSurface(bild);
}
