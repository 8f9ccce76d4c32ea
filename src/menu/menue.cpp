// The main menu: button highlights with their tick, the sound and music indicators, and the commands.
#include "menu/menue.h"
#include "core/highlight.h"
#include "core/draw.h"
#include "core/laden.h"

namespace {

// In command order, which is the order the pointer is tested in.
const HighlightButton knoepfe[] = {
    {neuesSpiel, layout::menuNewGame},     {soundUmschalten, layout::menuSoundEffects},
    {bestenliste, layout::menuHighScores}, {anleitung, layout::menuManual},
    {beenden, layout::menuQuit},           {musikUmschalten, layout::menuMusic},
};

const int knopfZahl = int(sizeof knoepfe / sizeof knoepfe[0]);

void schalterBlitten(SDL_Surface* bild, bool an, layout::Point bei, SDL_Surface* screen, SDL_Rect ganz)
{
    SDL_Rect quelle = {Sint16(an ? 0 : layout::switchOffX), 0, Uint16(layout::switchWidth), Uint16(bild->h)};
    SDL_Rect ziel = {Sint16(bei.x), Sint16(bei.y), Uint16(layout::switchWidth), Uint16(bild->h)};
    blit(bild, &quelle, screen, &ziel);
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
    const HighlightButton* k = highlightButtonAt(knoepfe, knopfZahl, x, y);
    return k ? k->befehl : keinBefehl;
}

void menue::ueberfahren(int x, int y, SDL_Surface* screen, const config& einstellungen)
{
    const HighlightButton* unter = highlightButtonAt(knoepfe, knopfZahl, x, y);
    const Hover wechsel = markierungFolgen(unter, markiert, bereit, markierung, screen);
    // The tick belongs to a drawn highlight: a missing picture stays silent too.
    if (wechsel == Hover::highlightDrawn && einstellungen.sound && tickSound)
        Mix_PlayChannelTimed(-1, tickSound, 0, -1);
    if (wechsel != Hover::highlightGone)
        return;
    SDL_Rect ganz = rect;
    if (hintergrund)
        blit(hintergrund, nullptr, screen, &ganz);
    else if (screen)
        fill(screen, &ganz, 0); // without the picture, black at least takes the highlight away
    schalterZeichnen(screen, einstellungen);
    updateRect(screen, rect);
}

void menue::schalterZeichnen(SDL_Surface* screen, const config& einstellungen)
{
    // Loaded for each drawing and let go at once: the menu shows the indicators rarely.
    SDL_Surface* bild = loadImage("images/menu6.png");
    if (!bild)
        return;
    schalterBlitten(bild, einstellungen.sound != 0, layout::soundSwitchAt, screen, rect);
    schalterBlitten(bild, einstellungen.musik != 0, layout::musicSwitchAt, screen, rect);
    SDL_FreeSurface(bild);
}
