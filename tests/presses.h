// Where the screens take their presses, from the game's layout: for the tests and the benchmarks alike.
#pragma once
#include "core/layout.h"

struct Point {
    int x, y;
};

// Where the screens take their presses: the middle of each place in the game's layout.
namespace at {
inline constexpr Point middle(const layout::Area& a)
{
    return {(a.left + a.right) / 2, (a.top + a.bottom) / 2};
}
constexpr Point cup = {layout::cupAt.x + 10, layout::cupAt.y + 15};
constexpr Point toolbarNewGame = middle(layout::toolbarNewGame);
constexpr Point toolbarMenu = middle(layout::toolbarMenu);
constexpr Point menuNewGame = middle(layout::menuNewGame.area);
constexpr Point menuSound = middle(layout::menuSoundEffects.area);
constexpr Point menuMusic = middle(layout::menuMusic.area);
constexpr Point menuHighScores = middle(layout::menuHighScores.area);
constexpr Point menuManual = middle(layout::menuManual.area);
constexpr Point menuQuit = middle(layout::menuQuit.area);
constexpr Point tableNewGame = middle(layout::tableNewGame.area);
constexpr Point tableMenu = middle(layout::tableMenu.area);
constexpr Point tableElsewhere = {300, 300}; /* a press beside the buttons saves the typed name */
constexpr Point manualBack = middle(layout::manualBack);

// The middle height of category row n (1..13) of the sheet.
inline int rowY(int n)
{
    return layout::rowY[n] + 10;
}
// A press on row n's label.
inline Point row(int n)
{
    return {layout::upperLabelX + 3, rowY(n)}; // on the labels of the upper rows and the lower ones alike
}
} // namespace at
