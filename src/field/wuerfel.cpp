// One die or the cup: its picture for each value, its place in the tray and its drawing.
#include "field/wuerfel.h"
#include "core/draw.h"
#include "core/convert.h"
#include "core/laden.h"
#include "core/layout.h"

#include <cstdio>

namespace {

struct Bild {
    const char* pfad;
    const char* meldung;
    layout::Size groesse; /* the picture's designed size: the hit area while it cannot be loaded */
};

// Value 0 (not rolled yet) has a picture of its own, apart from face 1.
const Bild bilder[] = {
    {"images/w1.gif", "Konnte w1.gif nicht laden\n", layout::dieSize},
    {"images/w1.png", "Konnte w1.png nicht laden\n", layout::dieSize},
    {"images/w2.png", "Konnte w2.png nicht laden\n", layout::dieSize},
    {"images/w3.png", "Konnte w3.png nicht laden\n", layout::dieSize},
    {"images/w4.png", "Konnte w4.png nicht laden\n", layout::dieSize},
    {"images/w5.png", "Konnte w5.png nicht laden\n", layout::dieSize},
    {"images/w6.png", "Konnte w6.png nicht laden\n", layout::dieSize},
    {"images/becher.png", "Konnte becher.png nicht laden\n", layout::cupStandingSize},
    {"images/becher1.png", "Konnte becher1.png nicht laden\n", layout::cupTippedSize},
};
const unsigned anzahlBilder = sizeof bilder / sizeof bilder[0];

} // namespace

wuerfel::wuerfel() = default;

wuerfel::~wuerfel()
{
    SDL_FreeSurface(bild);
}

void wuerfel::setWert(unsigned int v)
{
    if (v < anzahlBilder) {
        // Every call reads the file again, also for the value the die already has: nothing is cached.
        SDL_Surface* neu = inScreenFormat(loadImage(bilder[v].pfad));
        if (neu) {
            SDL_FreeSurface(bild);
            bild = neu;
            breite = neu->w;
            hoehe = neu->h;
        } else {
            // The die keeps what it showed before, so the game can go on. One that never had a
            // picture keeps its designed size, so that the cup can still be clicked.
            std::printf("%s", bilder[v].meldung);
            if (!bild) {
                breite = bilder[v].groesse.width;
                hoehe = bilder[v].groesse.height;
            }
        }
    }
    wert = int32_t(v);
}

void wuerfel::setPosition(int nx, int ny)
{
    // Clamped to where a die's corner may go in the tray; below keepingBottom a die is rolled.
    const layout::Area& ecken = layout::dieCorners;
    x = nx;
    if (x < ecken.left)
        x = ecken.left;
    if (x > ecken.right)
        x = ecken.right;
    y = ny;
    if (y < ecken.top)
        y = ecken.top;
    if (y > ecken.bottom)
        y = ecken.bottom;
    imWurf = y > layout::keepingBottom;
}

void wuerfel::zeichne(SDL_Surface* ziel)
{
    zielRect.x = Sint16(x);
    zielRect.y = Sint16(y);
    zielRect.w = Uint16(breite);
    zielRect.h = Uint16(hoehe);
    blit(bild, nullptr, ziel, &zielRect);
}
