// The dice table: tray, dice and cup, dragging dice between the tray's parts, the roll and its animation.
#include "field/screenW.h"
#include "core/convert.h"
#include "core/draw.h"
#include "core/laden.h"
#include "core/layout.h"

#include <cstdlib>
#include <ctime>

namespace {

const int anzahlWuerfel = 5;
const int becher = 6; /* the cup's place in wuerfelArray */
const int keinWuerfel = 99;

const unsigned leer = 0, sechs = 6, stehend = 7, gekippt = 8;

// The least a tray picture measures: it must hold the lower part that a roll redraws. A missing picture's
// tray claims this much.
const int kleinsteAblageBreite = layout::rollPart.x + layout::rollPart.w;
const int kleinsteAblageHoehe = layout::rollPart.y + layout::rollPart.h;

const Uint16 zifferGroesse = layout::plateDigit;

const int griff = 10; /* a dragged die hangs this far up and left of the pointer */

const int schuettelRunden = layout::pauses::shakeRounds, schuettelBilder = layout::pauses::shakeFrames;
const int schuettelSchritt = 2;
const Uint32 schuettelPause = layout::pauses::shake;
const int fallBilder = layout::pauses::fallFrames;
const Uint32 fallPause = layout::pauses::fall, liegenPause = layout::pauses::lie;

// The whole tray at its place. Without its picture the tray still claims the least area of one,
// so that the dice drawn there reach the screen.
void zeichneAblage(SDL_Surface* ablage, SDL_Rect& rect, SDL_Surface* screen)
{
    rect.x = Sint16(layout::trayAt.x);
    rect.y = Sint16(layout::trayAt.y);
    rect.w = Uint16(ablage ? ablage->w : kleinsteAblageBreite);
    rect.h = Uint16(ablage ? ablage->h : kleinsteAblageHoehe);
    blit(ablage, nullptr, screen, &rect);
}

// The lower part of the tray, redrawn in every frame of a roll, where rect says.
void zeichneUnterteil(SDL_Surface* ablage, SDL_Rect& rect, SDL_Surface* screen)
{
    SDL_Rect quelle = layout::rollPart;
    blit(ablage, &quelle, screen, &rect);
}

void zeichneWuerfel(wuerfel* wuerfelArray, SDL_Surface* screen)
{
    for (int i = 1; i <= anzahlWuerfel; ++i)
        wuerfelArray[i].zeichne(screen);
}

void zeigeZiffer(SDL_Surface* ziffern, int n, SDL_Rect& rect, SDL_Surface* screen)
{
    SDL_Rect quelle = {Sint16(zifferGroesse * n), 0, zifferGroesse, zifferGroesse};
    rect = {Sint16(layout::rollsDigitAt.x), Sint16(layout::rollsDigitAt.y), zifferGroesse, zifferGroesse};
    blit(ziffern, &quelle, screen, &rect);
    updateRect(screen, rect);
}

} // namespace

screenW::screenW(SDL_Surface* screen, PictureStore& pictures)
{
    ablage = inScreenFormat(loadImage("images/ablage.png"));
    ziffern = pictures.borrow("images/int1.png");
    wurfSound = loadSound("sounds/wuerfel13.wav");
    greifbar = false;
    auswahl = keinWuerfel;
    wuerfelArray = new wuerfel[anzahlWuerfel + 2];
    for (int i = 1; i <= anzahlWuerfel; ++i)
        wuerfelArray[i].setWert(sechs);
    // Every game gets a fresh sequence of rolls.
    std::srand(unsigned(std::time(nullptr)));
    neuerZug(screen);
}

screenW::~screenW()
{
    delete[] wuerfelArray;
    SDL_FreeSurface(ablage);
    Mix_FreeChunk(wurfSound);
}

void screenW::neuerZug(SDL_Surface* screen)
{
    for (int i = 1; i <= anzahlWuerfel; ++i)
        wuerfelArray[i].setPosition(layout::dieStarts[i - 1].x, layout::dieStarts[i - 1].y);
    wuerfel& b = wuerfelArray[becher];
    b.setPosition(layout::cupAt.x, layout::cupAt.y);

    zeichneAblage(ablage, rect, screen);
    // The faces of the last roll stay on screen; the values are cleared only below.
    zeichneWuerfel(wuerfelArray, screen);
    b.setWert(stehend);
    b.zeichne(screen);
    updateRect(screen, rect);

    for (int i = 1; i <= anzahlWuerfel; ++i)
        wuerfelArray[i].setWert(leer);

    wuerfe = 3;
    zeigeZiffer(ziffern, wuerfe, rect, screen);
}

void screenW::ziehen(int mx, int my, SDL_Surface* screen, bool gedrueckt)
{
    if (!gedrueckt) {
        greifbar = true;
        auswahl = keinWuerfel;
    }
    if (greifbar) {
        for (int i = 1; i <= anzahlWuerfel; ++i) {
            const wuerfel& w = wuerfelArray[i];
            if (w.getX() <= mx && mx <= w.getX() + w.getBreite() && w.getY() <= my &&
                my <= w.getY() + w.getHoehe()) {
                greifbar = false;
                auswahl = i;
                break;
            }
        }
    }
    if (auswahl < 1 || auswahl > anzahlWuerfel)
        return;
    wuerfelArray[auswahl].setPosition(mx - griff, my - griff);

    zeichneAblage(ablage, rect, screen);
    wuerfelArray[becher].zeichne(screen);
    zeichneWuerfel(wuerfelArray, screen);
    rect = layout::wholeScreen;
    updateRect(screen, rect);
}

void screenW::wuerfeln(int mx, int my, SDL_Surface* screen, const config& einstellungen)
{
    wuerfel& b = wuerfelArray[becher];
    if (mx < b.getX() || mx > b.getX() + b.getBreite() || my < b.getY() || my > b.getY() + b.getHoehe())
        return;
    if (wuerfe <= 0)
        return;

    // The values are settled before the animation, one draw per rolled die in die order.
    for (int i = 1; i <= anzahlWuerfel; ++i)
        if (wuerfelArray[i].imWurf)
            wuerfelArray[i].setWert(unsigned(std::rand() % 6 + 1));

    if (einstellungen.sound != 0)
        Mix_PlayChannelTimed(-1, wurfSound, 0, -1);

    // The cup and the dice being rolled vanish; the kept dice stay.
    zeichneAblage(ablage, rect, screen);
    for (int i = 1; i <= anzahlWuerfel; ++i)
        if (!wuerfelArray[i].imWurf)
            wuerfelArray[i].zeichne(screen);
    updateRect(screen, rect);

    // The blits of the lower part would leave exactly this rectangle; setting it here keeps a
    // missing tray from sending updates beyond the screen.
    rect = {Sint16(layout::rollPartAt.x), Sint16(layout::rollPartAt.y), layout::rollPart.w, layout::rollPart.h};
    for (int runde = 0; runde < schuettelRunden; ++runde) {
        for (int richtung = -1; richtung <= 1; richtung += 2) {
            for (int bildNr = 0; bildNr < schuettelBilder; ++bildNr) {
                zeichneUnterteil(ablage, rect, screen);
                b.setPosition(b.getX() + richtung * schuettelSchritt, b.getY());
                b.zeichne(screen);
                updateRect(screen, rect);
                pauseFor(schuettelPause);
            }
        }
    }

    zeichneUnterteil(ablage, rect, screen);
    b.setWert(gekippt);
    b.zeichne(screen);
    updateRect(screen, rect);

    for (int i = 1; i <= anzahlWuerfel; ++i)
        if (wuerfelArray[i].imWurf)
            wuerfelArray[i].setPosition(layout::gatherAt.x, layout::gatherAt.y);

    for (int bildNr = 0; bildNr < fallBilder; ++bildNr) {
        for (int i = 1; i <= anzahlWuerfel; ++i) {
            wuerfel& w = wuerfelArray[i];
            if (w.imWurf)
                w.setPosition(w.getX() + layout::fallSteps[i - 1].x, w.getY() + layout::fallSteps[i - 1].y);
        }
        zeichneUnterteil(ablage, rect, screen);
        b.zeichne(screen);
        zeichneWuerfel(wuerfelArray, screen);
        updateRect(screen, rect);
        pauseFor(fallPause);
    }

    pauseFor(liegenPause);

    zeichneUnterteil(ablage, rect, screen);
    b.setWert(stehend);
    b.zeichne(screen);
    zeichneWuerfel(wuerfelArray, screen);
    updateRect(screen, rect);

    wuerfe = wuerfe - 1;
    zeigeZiffer(ziffern, wuerfe, rect, screen);
}

std::array<int, 5> screenW::werte() const
{
    std::array<int, 5> w;
    for (int i = 1; i <= anzahlWuerfel; ++i)
        w[i - 1] = wuerfelArray[i].wert;
    return w;
}
