// The rules of the thirteen categories: what five dice are worth in each.
#include "sheet/wertung.h"

#include <utility>

// Bubble sort through pointers, so the caller's own five variables end up ascending. A pass
// without a swap ends it.
void sortieren(int& a, int& b, int& c, int& d, int& e)
{
    int* w[5] = {&a, &b, &c, &d, &e};
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (int i = 0; i < 4; ++i) {
            // Strictly greater: swapping equal values would set getauscht on every pass and never
            // finish.
            if (*w[i] > *w[i + 1]) {
                std::swap(*w[i], *w[i + 1]);
                getauscht = true;
            }
        }
    }
}

namespace {

// Only dice showing seite count: 4 4 2 4 1 gives 12 for seite 4.
int augen(const int w[5], int seite)
{
    int summe = 0;
    for (int i = 0; i < 5; ++i)
        if (w[i] == seite)
            summe += seite;
    return summe;
}

int summe(const int w[5])
{
    return w[0] + w[1] + w[2] + w[3] + w[4];
}

// The values are used as rolled: duplicates and the fifth die do not matter.
bool enthaeltFenster(const int w[5], int erster)
{
    bool gesehen[4] = {false, false, false, false};
    for (int i = 0; i < 5; ++i)
        if (w[i] >= erster && w[i] < erster + 4)
            gesehen[w[i] - erster] = true;
    return gesehen[0] && gesehen[1] && gesehen[2] && gesehen[3];
}

// Needs sorted values, as equal dice must be neighbours; three runs of three are possible. All
// five dice are added, so 2 2 2 5 6 gives 17.
int dreierpasch(const int s[5])
{
    bool drei = (s[0] == s[1] && s[1] == s[2]) || (s[1] == s[2] && s[2] == s[3]) ||
                (s[2] == s[3] && s[3] == s[4]);
    return drei ? summe(s) : 0;
}

int viererpasch(const int s[5])
{
    bool vier = (s[0] == s[1] && s[1] == s[2] && s[2] == s[3]) || (s[1] == s[2] && s[2] == s[3] && s[3] == s[4]);
    return vier ? summe(s) : 0;
}

// Blank dice would otherwise make five unrolled dice a full house.
int fullHouse(const int s[5])
{
    // Five equal dice pass this test too and score 25.
    bool dreiZwei = s[0] == s[1] && s[1] == s[2] && s[3] == s[4];
    bool zweiDrei = s[0] == s[1] && s[2] == s[3] && s[3] == s[4];
    return (dreiZwei || zweiDrei) && s[0] > 0 ? 25 : 0;
}

int kleineStrasse(const int w[5])
{
    // The windows are 1-4, 2-5 and 3-6; 3 4 4 5 6 fills the last one.
    for (int erster = 1; erster <= 3; ++erster)
        if (enthaeltFenster(w, erster))
            return 30;
    return 0;
}

// Needs ascending values, each one above its neighbour, so a duplicate gives 0.
int grosseStrasse(const int s[5])
{
    for (int i = 1; i < 5; ++i)
        if (s[i] - 1 != s[i - 1])
            return 0;
    return 40;
}

int kniffel(const int w[5])
{
    bool gleich = w[0] == w[1] && w[1] == w[2] && w[2] == w[3] && w[3] == w[4];
    return gleich && w[0] != 0 ? 50 : 0;
}

} // namespace

int wertung(int w1, int w2, int w3, int w4, int w5, int kategorie)
{
    const int w[5] = {w1, w2, w3, w4, w5};
    // Sorted copy for the checks that compare neighbours; w keeps the rolled order.
    int s[5] = {w1, w2, w3, w4, w5};
    sortieren(s[0], s[1], s[2], s[3], s[4]);

    // In the upper half the category number is also the face to count.
    if (kategorie >= 1 && kategorie <= 6)
        return augen(w, kategorie);
    switch (kategorie) {
    case 7: return dreierpasch(s);
    case 8: return viererpasch(s);
    case 9: return fullHouse(s);
    case 10: return kleineStrasse(w);
    case 11: return grosseStrasse(s);
    case 12: return kniffel(w);
    case 13: return summe(w);
    default: return 0;
    }
}
