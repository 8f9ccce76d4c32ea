// Position and size of one thing drawn on the game screen: the base of dice and sheet widgets.
#pragma once
#include <cstdint>

class elemente {
public:
    int getX() const { return x; }
    int getY() const { return y; }
    int getHoehe() const { return hoehe; }
    int getBreite() const { return breite; }

protected:
    int32_t x = 0;      /* left edge on the screen */
    int32_t y = 0;      /* top edge on the screen */
    int32_t hoehe = 0;  /* height of the current picture */
    int32_t breite = 0; /* width of the current picture */
};
