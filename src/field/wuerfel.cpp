// One die or the cup: its picture for each value, its place in the tray and its drawing.
#include "wuerfel.h"
#include "laden.h"

#include <cstdio>

namespace {

struct Bild {
    const char* pfad;
    const char* meldung;
};

// Value 0 (not rolled yet) has a picture of its own, apart from face 1.
const Bild bilder[] = {
    {"images/w1.gif", "Konnte w1.gif nicht laden\n"},
    {"images/w1.png", "Konnte w1.png nicht laden\n"},
    {"images/w2.png", "Konnte w2.png nicht laden\n"},
    {"images/w3.png", "Konnte w3.png nicht laden\n"},
    {"images/w4.png", "Konnte w4.png nicht laden\n"},
    {"images/w5.png", "Konnte w5.png nicht laden\n"},
    {"images/w6.png", "Konnte w6.png nicht laden\n"},
    {"images/becher.png", "Konnte becher.png nicht laden\n"},
    {"images/becher1.png", "Konnte becher1.png nicht laden\n"},
};
const unsigned anzahlBilder = sizeof bilder / sizeof bilder[0];

// The tray's limits for a die's top-left corner; below keepingBottom a die is rolled.
const int minX = 325, maxX = 580;
const int minY = 119, maxY = 410;
const int keepingBottom = 222;

// True when no pixel of the picture lets anything through: no colour key, and an alpha channel (if any)
// that is solid everywhere.
bool deckend(SDL_Surface* bild)
{
    const SDL_PixelFormat* f = bild->format;
    if (bild->flags & SDL_SRCCOLORKEY)
        return false;
    if (f->Amask == 0)
        return true;
    if (f->BytesPerPixel != 4)
        return false;
    bool solid = true;
    SDL_LockSurface(bild);
    for (int y = 0; y < bild->h && solid; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(bild->pixels) + y * bild->pitch);
        for (int x = 0; x < bild->w && solid; ++x)
            solid = (row[x] & f->Amask) == f->Amask;
    }
    SDL_UnlockSurface(bild);
    return solid;
}

} // namespace

SDL_Surface* imBildschirmformat(SDL_Surface* bild)
{
    if (!bild || !SDL_GetVideoSurface())
        return bild;
    // A picture faded as a whole stays as it is: the conversion would not carry the fade over.
    if (bild->format->Amask == 0 && (bild->flags & SDL_SRCALPHA) && bild->format->alpha != SDL_ALPHA_OPAQUE)
        return bild;
    bool solid = deckend(bild);
    // A colour key becomes alpha too: mapped to 16 bits, other colours could take on the key.
    SDL_Surface* neu = solid ? SDL_DisplayFormat(bild) : SDL_DisplayFormatAlpha(bild);
    if (!neu)
        return bild;
    // SDL hands the picture's alpha flag on to the copy; a solid picture needs none.
    if (solid && (neu->flags & SDL_SRCALPHA))
        setAlpha(neu, 0, SDL_ALPHA_OPAQUE);
    SDL_FreeSurface(bild);
    return neu;
}

wuerfel::wuerfel() = default;

wuerfel::~wuerfel()
{
    SDL_FreeSurface(bild);
}

void wuerfel::setWert(unsigned int v)
{
    if (v < anzahlBilder) {
        // Every call reads the file again, also for the value the die already has: nothing is cached.
        SDL_Surface* neu = imBildschirmformat(loadImage(bilder[v].pfad));
        if (neu) {
            SDL_FreeSurface(bild);
            bild = neu;
            breite = neu->w;
            hoehe = neu->h;
        } else {
            // The die keeps what it showed before, so the game can go on.
            std::printf("%s", bilder[v].meldung);
        }
    }
    wert = int32_t(v);
}

void wuerfel::setPosition(int nx, int ny)
{
    x = nx;
    if (x < minX)
        x = minX;
    if (x > maxX)
        x = maxX;
    y = ny;
    if (y < minY)
        y = minY;
    if (y > maxY)
        y = maxY;
    imWurf = y > keepingBottom;
}

void wuerfel::zeichne(SDL_Surface* ziel)
{
    zielRect.x = Sint16(x);
    zielRect.y = Sint16(y);
    zielRect.w = Uint16(breite);
    zielRect.h = Uint16(hoehe);
    SDL_UpperBlit(bild, nullptr, ziel, &zielRect);
}
