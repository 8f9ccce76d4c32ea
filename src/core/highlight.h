// Screen buttons that light up under the pointer, as the menu and the high-score table have them.
#pragma once
#include "SDL.h"
#include "core/layout.h"

// A screen button with a highlight, and the command it stands for.
struct HighlightButton {
    int befehl;
    layout::HighlightArea ort;
};

// The first of the n buttons whose bounds hold (x, y), or null.
const HighlightButton* highlightButtonAt(const HighlightButton* buttons, int n, int x, int y);
// Replaces markierung by the button's highlight picture and shows it at its corner, at its own size;
// false when the picture is missing and nothing was drawn.
bool markierungZeigen(const HighlightButton& b, SDL_Surface*& markierung, SDL_Surface* screen);

enum class Hover { unchanged, highlightDrawn, highlightGone };

// Follows the pointer over a screen's buttons; unter is the button under it, or null. Entering a button while
// bereit shows its highlight (highlightDrawn when the picture was there to draw) and waits for the pointer to
// leave every button; leaving them while markiert returns highlightGone, and the caller repaints its screen.
// markiert: a highlight is drawn now; bereit: entering a button may draw one.
Hover markierungFolgen(const HighlightButton* unter, bool& markiert, bool& bereit, SDL_Surface*& markierung,
                       SDL_Surface* screen);
