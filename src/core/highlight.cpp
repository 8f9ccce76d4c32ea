// Screen buttons that light up under the pointer, as the menu and the high-score table have them.
#include "core/highlight.h"
#include "core/draw.h"
#include "core/laden.h"

const HighlightButton* highlightButtonAt(const HighlightButton* buttons, int n, int x, int y)
{
    for (int i = 0; i < n; ++i)
        if (layout::contains(buttons[i].ort.area, x, y))
            return &buttons[i];
    return nullptr;
}

bool markierungZeigen(const HighlightButton& b, SDL_Surface*& markierung, SDL_Surface* screen)
{
    SDL_FreeSurface(markierung);
    markierung = loadImage(b.ort.highlight);
    if (!markierung)
        return false;
    SDL_Rect ziel = {Sint16(b.ort.highlightAt.x), Sint16(b.ort.highlightAt.y), Uint16(markierung->w),
                     Uint16(markierung->h)};
    blit(markierung, nullptr, screen, &ziel);
    updateRect(screen, ziel); // the blit has clipped ziel to what it drew
    return true;
}

Hover markierungFolgen(const HighlightButton* unter, bool& markiert, bool& bereit, SDL_Surface*& markierung,
                       SDL_Surface* screen)
{
    if (unter) {
        if (!bereit)
            return Hover::unchanged;
        const bool gezeichnet = markierungZeigen(*unter, markierung, screen);
        // The state moves on even without the picture, so that the pointer resting on the
        // button does not load it again on every motion.
        markiert = true;
        bereit = false;
        return gezeichnet ? Hover::highlightDrawn : Hover::unchanged;
    }
    if (!markiert)
        return Hover::unchanged;
    markiert = false;
    bereit = true;
    return Hover::highlightGone;
}
