// A number field of the score sheet: the empty field and a count of up to three digits.
#include "sheet/feld.h"
#include "core/draw.h"

namespace {

// Cells of the digit strip: digit d at (15 d, 0), 14 x 16.
const int zifferAbstand = 15;
const int zifferBreite = 14;
const int zifferHoehe = 16;
const int hunderterX = 20;
const int zehnerX = 35;
const int einerX = 50;
const int ziffernY = 2;
const Uint16 ziffernBreite = 45;
const Uint32 schrittPause = 30;

// Keeps every index into the strip within 0..9, whatever the number.
int ziffer(int zahl)
{
    return (zahl % 10 + 10) % 10;
}

void zeichneZiffer(SDL_Surface* ziffern, int d, SDL_Surface* ziel, int x, int y)
{
    SDL_Rect quelle = {Sint16(zifferAbstand * d), 0, zifferBreite, zifferHoehe};
    SDL_Rect wohin = {Sint16(x), Sint16(y), 0, 0};
    SDL_UpperBlit(ziffern, &quelle, ziel, &wohin);
}

} // namespace

feld::feld() = default;

feld::~feld() = default;

void feld::setPosition(int neuX, int neuY)
{
    x = neuX;
    y = neuY;
}

void feld::laden(const int& startwert, PictureStore& pictures)
{
    // The seventeen fields of a sheet show the same two pictures.
    bild = pictures.borrow("images/feld.png");
    ziffern = pictures.borrow("images/int.png");
    // Without its picture the field has no size; its number is still drawn at the same place.
    breite = bild ? bild->w : 0;
    hoehe = bild ? bild->h : 0;
    wert = startwert;
}

void feld::zeichne(SDL_Surface* ziel)
{
    zielRect = SDL_Rect{Sint16(x), Sint16(y), Uint16(breite), Uint16(hoehe)};
    SDL_UpperBlit(bild, nullptr, ziel, &zielRect);
}

void feld::hochzaehlen(int punkte, SDL_Surface* ziel)
{
    const int zielwert = wert == 0 ? punkte + 1 : wert + punkte;
    // The whole height of the three digit cells: x + 20 to x + 64, y + 2 to y + 17.
    const SDL_Rect ziffernRect = {Sint16(x + hunderterX), Sint16(y + ziffernY), ziffernBreite, zifferHoehe};
    // Counting only goes up: a negative count leaves the field as it is.
    while (wert < zielwert) {
        const int h = ziffer(wert / 100);
        const int t = ziffer(wert / 10);
        if (h > 0)
            zeichneZiffer(ziffern, h, ziel, x + hunderterX, y + ziffernY);
        if (h > 0 || t > 0)
            zeichneZiffer(ziffern, t, ziel, x + zehnerX, y + ziffernY);
        zeichneZiffer(ziffern, ziffer(wert), ziel, x + einerX, y + ziffernY);
        updateRect(ziel, ziffernRect);
        SDL_Delay(schrittPause);
        ++wert;
    }
}
