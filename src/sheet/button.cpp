// The label of one category row, and the mark it leaves when the category is picked.
#include "sheet/button.h"
#include "core/convert.h"
#include "core/draw.h"
#include "core/laden.h"
#include "core/layout.h"

namespace {

const char* const bilder[14] = {
    nullptr,           "images/1er.png", "images/2er.png",  "images/3er.png",  "images/4er.png",
    "images/5er.png",  "images/6er.png", "images/3pa.png",  "images/4pa.png",  "images/kstr.png",
    "images/gstr.png", "images/fha.png", "images/kni.png",  "images/cha.png",
};

// One cell of the animation strip; frame k lies at y = aniPitch k.
const Uint16 frameBreite = Uint16(layout::aniFrame.width);
const Uint16 frameHoehe = Uint16(layout::aniFrame.height);
const Uint32 framePause = layout::pauses::pickFrame;

} // namespace

button::button() = default;

button::~button()
{
    SDL_FreeSurface(bild);
    SDL_FreeSurface(aniBild);
}

void button::laden(int n)
{
    nummer = n;
    if (n < 1 || n > 13)
        return;
    SDL_FreeSurface(bild);
    bild = inScreenFormat(loadImage(bilder[n]));
    // Without its label the row keeps the size of the mark drawn over it, so it can still be picked.
    breite = bild ? bild->w : frameBreite;
    hoehe = bild ? bild->h : frameHoehe;
}

int button::getNummer() const
{
    return nummer;
}

void button::setFrei(bool wert)
{
    frei = wert;
}

bool button::getFrei() const
{
    return frei;
}

void button::setPosition(int neuX, int neuY)
{
    x = neuX;
    y = neuY;
    frei = true;
}

void button::zeichne(SDL_Surface* ziel)
{
    zielRect = SDL_Rect{Sint16(x), Sint16(y), Uint16(breite), Uint16(hoehe)};
    blit(bild, nullptr, ziel, &zielRect);
}

void button::animieren(SDL_Surface* ziel)
{
    SDL_FreeSurface(aniBild);
    aniBild = inScreenFormat(loadImage("images/anibutton.png"));
    zielRect = SDL_Rect{Sint16(x), Sint16(y), Uint16(breite), Uint16(hoehe)};
    SDL_Rect quelle = {0, 0, frameBreite, frameHoehe};
    if (frei) {
        for (int k = 1; k <= layout::aniFrames; ++k) {
            quelle.y = Sint16(layout::aniPitch * k);
            blit(aniBild, &quelle, ziel, &zielRect);
            updateRect(ziel, zielRect);
            pauseFor(framePause);
        }
    }
    frei = false;
}
