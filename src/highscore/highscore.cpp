// The high-score screen: the table with its digits and two alphabets, a new score's row, its buttons and the name entry.
#include "highscore/highscore.h"
#include "core/highlight.h"
#include "core/convert.h"
#include "core/draw.h"
#include "core/laden.h"

#include <algorithm>
#include <cstdio>

namespace {

const int gezeigteZeilen = 9;    /* rows 0..8 */
const int gezeigteZellen = layout::tableNameCells; /* name cells shown, from 0 */
const int verschobeneZellen = layout::record::movedCells; /* cells that move with their entry */
const int leer = 26;             /* blank glyph and letter code */
const int punkt = 27;
const int strich = 28;           /* underscore, also the cursor */
const int gross = 100;           /* upper-case codes are the glyph plus this */

const HighlightButton knoepfe[] = {{ranglisteNeuesSpiel, layout::tableNewGame}, {zumMenue, layout::tableMenu}};
const int knopfZahl = int(sizeof knoepfe / sizeof knoepfe[0]);

Sint16 zeilenOben(int zeile)
{
    return Sint16(layout::tableRowY[zeile]);
}

// Blits onto the screen and onto the background copy, so that a repaint from the copy keeps it.
// Returns the part of the screen that changed.
SDL_Rect aufBeide(SDL_Surface* bild, SDL_Rect quelle, SDL_Rect ziel, SDL_Surface* screen, SDL_Surface* hintergrund)
{
    SDL_Rect kopie = ziel;
    SDL_Rect quelleKopie = quelle;
    if (hintergrund)
        blit(bild, &quelleKopie, hintergrund, &kopie);
    blit(bild, &quelle, screen, &ziel);
    return ziel;
}

void zifferSetzen(SDL_Surface* ziffern, int ziffer, Sint16 x, Sint16 y, SDL_Surface* screen, SDL_Surface* hintergrund)
{
    if (!ziffern)
        return;
    const Uint16 d = layout::plateDigit;
    SDL_Rect quelle = {Sint16(d * ziffer), 0, d, d};
    SDL_Rect ziel = {x, y, d, d};
    aufBeide(ziffern, quelle, ziel, screen, hintergrund);
}

// Stands in for a missing table picture so that the table can still be drawn and repainted.
SDL_Surface* schwarzeFlaeche(SDL_Surface* screen)
{
    if (!screen)
        return nullptr;
    const SDL_PixelFormat* f = screen->format;
    SDL_Surface* flaeche = SDL_CreateRGBSurface(SDL_SWSURFACE, layout::screenWidth, layout::screenHeight,
                                                f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (flaeche)
        fill(flaeche, nullptr, 0);
    return flaeche;
}

// The arrow beside a new score's row; let go once it is drawn, as it is drawn only once.
void pfeilZeichnen(SDL_Surface* screen, SDL_Surface* hintergrund, int zeile)
{
    SDL_Surface* pfeil = loadImage("images/pfeil.png");
    if (!pfeil)
        return;
    SDL_Rect quelle = {0, 0, Uint16(pfeil->w), Uint16(pfeil->h)};
    // Three pixels above its row's top, as the artwork centres it on the lettering.
    SDL_Rect ziel = {layout::arrowX, Sint16(zeilenOben(zeile) - 3), Uint16(pfeil->w), Uint16(pfeil->h)};
    updateRect(screen, aufBeide(pfeil, quelle, ziel, screen, hintergrund));
    SDL_FreeSurface(pfeil);
}

// The letter code a key stands for, before Shift; -1 for keys the entry does not know.
int zeichenDerTaste(SDLKey taste)
{
    if (taste >= SDLK_a && taste <= SDLK_z)
        return taste - SDLK_a;
    switch (taste) {
    case SDLK_SPACE: return leer;
    case SDLK_PERIOD: return punkt;
    case SDLK_UNDERSCORE: return strich;
    default: return -1;
    }
}

} // namespace

highscore::highscore(PictureStore& pictures) : pictures(pictures)
{
    // Converted once, so that drawing a cell and repainting from the screen copy need no conversion.
    ziffern = pictures.borrow("images/int1.png");
    kleinAbc = inScreenFormat(loadImage("images/kabc.png"));
    grossAbc = inScreenFormat(loadImage("images/gabc.png"));
    siegerSound = loadSound("sounds/winner.wav");
}

highscore::~highscore()
{
    SDL_FreeSurface(hintergrund);
    SDL_FreeSurface(markierung);
    SDL_FreeSurface(kleinAbc);
    SDL_FreeSurface(grossAbc);
    Mix_FreeChunk(siegerSound);
}

void highscore::hintergrundZeichnen(SDL_Surface* screen)
{
    SDL_FreeSurface(hintergrund);
    // A copy of its own: the table, the arrow and the names are drawn onto it.
    hintergrund = copyOf(pictures.borrow("images/highscore.png"));
    if (!hintergrund)
        hintergrund = schwarzeFlaeche(screen);
    if (!hintergrund)
        return;
    rect = SDL_Rect{0, 0, Uint16(hintergrund->w), Uint16(hintergrund->h)};
    SDL_Rect ziel = rect;
    blit(hintergrund, nullptr, screen, &ziel);
    updateRect(screen, ziel);
}

void highscore::tabelleZeichnen(SDL_Surface* screen, config& tabelle)
{
    spalte = 0;
    for (int i = 0; i < gezeigteZeilen; ++i) {
        // Only an edited settings file holds scores beyond three digits; they show as the nearest that fits.
        int s = std::clamp<int>(tabelle.punkte[i], 0, 999);
        int h = s / 100, t = s / 10 % 10, u = s % 10;
        if (h > 0)
            zifferSetzen(ziffern, h, layout::tableDigitX[0], zeilenOben(i), screen, hintergrund);
        if (h > 0 || t > 0)
            zifferSetzen(ziffern, t, layout::tableDigitX[1], zeilenOben(i), screen, hintergrund);
        zifferSetzen(ziffern, u, layout::tableDigitX[2], zeilenOben(i), screen, hintergrund);
        updateRect(screen, layout::wholeScreen);
    }
    int bearbeitet = zeile;
    for (int r = 0; r < gezeigteZeilen; ++r) {
        for (int c = 0; c < gezeigteZellen; ++c) {
            zeile = r;
            spalte = c;
            int code = tabelle.namen[r][c];
            bool obergross = code >= gross; // tested before subtracting, so that no code can overflow
            zeichenSetzen(screen, obergross ? code - gross : code, obergross);
        }
    }
    zeile = bearbeitet;
    spalte = 0;
}

int highscore::eintragen(SDL_Surface* screen, config& tabelle, int punkte)
{
    zeile = gezeigteZeilen;
    for (int i = 0; i < gezeigteZeilen; ++i) {
        if (tabelle.punkte[i] < punkte) {
            zeile = i;
            break;
        }
    }
    std::printf("tmp = %d\n", zeile);
    if (zeile >= gezeigteZeilen) {
        eingabe = false;
        return 1;
    }
    eingabe = true;
    if (tabelle.sound && zeile == 0 && siegerSound)
        Mix_PlayChannelTimed(-1, siegerSound, 0, -1);
    pfeilZeichnen(screen, hintergrund, zeile);

    for (int j = config::eintraege - 1; j > zeile; --j) {
        tabelle.punkte[j] = tabelle.punkte[j - 1];
        std::copy_n(tabelle.namen[j - 1], verschobeneZellen, tabelle.namen[j]);
    }
    std::fill_n(tabelle.namen[zeile], verschobeneZellen, leer);
    tabelle.punkte[zeile] = punkte;

    tabelleZeichnen(screen, tabelle);
    zeichenSetzen(screen, strich, false);
    spalte = 0;
    return 1;
}

int highscore::klicken(int x, int y)
{
    const HighlightButton* k = highlightButtonAt(knoepfe, knopfZahl, x, y);
    return k ? k->befehl : ranglisteNichts;
}

void highscore::ueberfahren(int x, int y, SDL_Surface* screen)
{
    const HighlightButton* unter = highlightButtonAt(knoepfe, knopfZahl, x, y);
    if (markierungFolgen(unter, markiert, bereit, markierung, screen) != Hover::highlightGone)
        return;
    SDL_Rect ziel = layout::wholeScreen;
    if (hintergrund)
        blit(hintergrund, nullptr, screen, &ziel);
    updateRect(screen, layout::wholeScreen);
}

void highscore::zeichenSetzen(SDL_Surface* screen, int zeichen, bool obergross)
{
    if (spalte < 0 || spalte >= gezeigteZellen || zeile < 0 || zeile >= gezeigteZeilen)
        return;
    // Codes the alphabets do not hold (an edited settings file) show as a blank cell.
    if (zeichen < 0 || zeichen > strich)
        zeichen = leer;
    SDL_Surface* abc = obergross ? grossAbc : kleinAbc;
    if (abc) {
        const Uint16 w = layout::glyph.width, h = layout::glyph.height;
        SDL_Rect quelle = {Sint16(w * zeichen), 0, w, h};
        SDL_Rect ziel = {Sint16(layout::tableNameX + w * spalte), zeilenOben(zeile), w, h};
        updateRect(screen, aufBeide(abc, quelle, ziel, screen, hintergrund));
    }
    ++spalte;
}

void highscore::taste(SDL_Surface* screen, config& tabelle, const SDL_Event& ereignis)
{
    if (!eingabe || ereignis.type != SDL_KEYDOWN)
        return;
    if (zeile < 0 || zeile >= gezeigteZeilen || spalte < 0 || spalte >= gezeigteZellen)
        return;
    bool umschalt = (ereignis.key.keysym.mod & (KMOD_LSHIFT | KMOD_RSHIFT)) != 0;
    SDLKey symbol = ereignis.key.keysym.sym;
    int32_t* name = tabelle.namen[zeile];

    if (symbol == SDLK_BACKSPACE) {
        // On the first cell there is nothing before the cursor to take away.
        if (spalte == 0)
            return;
        name[spalte] = leer;
        zeichenSetzen(screen, leer, false);
        spalte -= 2;
        name[spalte] = leer;
        zeichenSetzen(screen, strich, true);
        --spalte;
        return;
    }
    int code = zeichenDerTaste(symbol);
    if (code < 0)
        return;
    name[spalte] = umschalt ? code + gross : code;
    zeichenSetzen(screen, code, umschalt);
    // In the last cell no cursor follows; the step back keeps spalte on cell 19 then.
    zeichenSetzen(screen, strich, true);
    --spalte;
}
