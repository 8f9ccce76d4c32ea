// A number field of the score sheet: the empty field and a count of up to three digits.
#include "sheet/feld.h"
#include "core/draw.h"
#include "core/layout.h"

namespace {

// Cells of the digit strip: digit d at (sheetDigitPitch d, 0).
const Uint16 zifferBreite = Uint16(layout::sheetDigit.width);
const Uint16 zifferHoehe = Uint16(layout::sheetDigit.height);
// The hundreds, tens and units inside the field.
const int hunderterX = layout::fieldDigitX[0];
const int zehnerX = layout::fieldDigitX[1];
const int einerX = layout::fieldDigitX[2];
const int ziffernY = layout::fieldDigitY;
// The three cells at their pitch, from the hundreds to one pitch past the units.
const Uint16 ziffernBreite = Uint16(einerX + layout::sheetDigitPitch - hunderterX);
const Uint32 schrittPause = layout::pauses::countStep;

// Keeps every index into the strip within 0..9, whatever the number.
int ziffer(int zahl)
{
    return (zahl % 10 + 10) % 10;
}

void zeichneZiffer(SDL_Surface* ziffern, int d, SDL_Surface* ziel, int x, int y)
{
    SDL_Rect quelle = {Sint16(layout::sheetDigitPitch * d), 0, zifferBreite, zifferHoehe};
    SDL_Rect wohin = {Sint16(x), Sint16(y), 0, 0};
    blit(ziffern, &quelle, ziel, &wohin);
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
    blit(bild, nullptr, ziel, &zielRect);
}

void feld::hochzaehlen(int punkte, SDL_Surface* ziel)
{
    const int zielwert = wert == 0 ? punkte + 1 : wert + punkte;
    // The three digit cells, their whole height.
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
        pauseFor(schrittPause);
        ++wert;
    }
}
