// The score sheet: picks a category, counts its points into the totals and ends the game.
#include "sheet/block.h"
#include "core/draw.h"
#include "core/laden.h"
#include "core/layout.h"
#include "sheet/wertung.h"

namespace {

// The label picture of rows 1..13: full house, small and large straight use pictures 11, 9 and 10.
const int bildNummer[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10, 12, 13};
const int zeilenZahl = 13;
// The fields after the rows': the upper subtotal, the bonus, the upper total and the grand total.
enum summenFeld { zwischensumme = 14, bonusFeld, obenGesamt, endsumme };
const int bonus = 35;
const int bonusAb = 63;

int feldY(int f)
{
    switch (f) {
    case zwischensumme: return layout::subtotalY;
    case bonusFeld: return layout::bonusY;
    case obenGesamt: return layout::upperTotalY;
    case endsumme: return layout::grandTotalY;
    default: return layout::rowY[f];
    }
}

// Fields are built down the upper half first, then the lower rows, then the grand total.
const int aufbauFolge[17] = {1, 2, 3, 4, 5, 6, 14, 15, 16, 7, 8, 9, 10, 11, 12, 13, 17};

int spielen(Mix_Chunk* sound)
{
    return Mix_PlayChannelTimed(-1, sound, 0, -1);
}

} // namespace

block::block(SDL_Surface* screen, PictureStore& pictures)
{
    tickSound = loadSound("sounds/tick.wav");
    gameoverSound = loadSound("sounds/gameover.wav");
    blocksSound = loadSound("sounds/blocks.wav");

    buttonArray = new button[15];
    feldArray = new feld[18];

    for (int n = 1; n <= zeilenZahl; ++n) {
        button& b = buttonArray[n];
        b.setPosition(n <= 6 ? layout::upperLabelX : layout::lowerLabelX, layout::rowY[n]);
        b.laden(bildNummer[n]);
        b.zeichne(screen);
    }
    const int leer = 0;
    for (int f : aufbauFolge) {
        feldArray[f].setPosition(layout::fieldX, feldY(f));
        feldArray[f].laden(leer, pictures);
        feldArray[f].zeichne(screen);
    }

    rect = layout::sheetUpperUpdate;
    updateRect(screen, rect);
    rect = layout::sheetLowerUpdateBuilt;
    updateRect(screen, rect);
    eingetragen = 0;
}

block::~block()
{
    delete[] feldArray;
    delete[] buttonArray;
    Mix_FreeChunk(tickSound);
    Mix_FreeChunk(gameoverSound);
    Mix_FreeChunk(blocksSound);
}

namespace {

// Edges count as a hit.
bool getroffen(button& b, int x, int y)
{
    return x >= b.getX() && x <= b.getX() + b.getBreite() && y >= b.getY() && y <= b.getY() + b.getHoehe() &&
           b.getFrei();
}

} // namespace

int block::klicken(int x, int y, SDL_Surface* screen, const config& einstellungen, const std::array<int, 5>& werte)
{
    const bool ton = einstellungen.sound != 0;
    int ergebnis = 0;
    int n = 1;
    while (n <= zeilenZahl && !getroffen(buttonArray[n], x, y))
        ++n;

    if (n <= zeilenZahl) {
        if (ton)
            spielen(tickSound);
        ++eingetragen;
        buttonArray[n].animieren(screen);
        ergebnis = 1;

        const int p = wertung(werte[0], werte[1], werte[2], werte[3], werte[4], n);
        int kanal = -1;
        auto zaehle = [&](int f, int punkte) {
            if (ton)
                kanal = spielen(blocksSound);
            feldArray[f].hochzaehlen(punkte, screen);
        };

        const bool oben = n <= 6;
        zaehle(n, p);
        if (oben)
            zaehle(zwischensumme, p);
        if (feldArray[zwischensumme].wert > bonusAb && feldArray[bonusFeld].wert <= bonus - 1) {
            zaehle(bonusFeld, bonus);
            zaehle(obenGesamt, bonus);
            zaehle(endsumme, bonus);
        }
        if (oben)
            zaehle(obenGesamt, p);
        zaehle(endsumme, p);
        // -1 would stop every channel: only a count that really played is cut short.
        if (ton && kanal >= 0)
            Mix_HaltChannel(kanal);

        rect = layout::sheetUpperUpdate;
        updateRect(screen, rect);
        rect = layout::sheetLowerUpdatePicked;
        updateRect(screen, rect);
    }

    if (eingetragen == zeilenZahl) {
        if (ton)
            spielen(gameoverSound);
        return 2;
    }
    return ergebnis;
}
