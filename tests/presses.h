// Where the tests and the benchmarks press on the game's screens.
// Made by tools/make_layout.py from tools/media/layout.py: change it there and run the tool.
#pragma once
#include "core/layout.h"

using layout::Point; // the tests name it plainly

namespace at {
constexpr Point toolbarQuit = {42, 18};
constexpr Point toolbarMenu = {120, 18};
constexpr Point toolbarNewGame = {212, 18};
// The cup, where it stands between rolls.
constexpr Point cup = {545, 295};
constexpr Point menuNewGame = {305, 138};
constexpr Point menuSoundEffects = {305, 171};
constexpr Point menuMusic = {301, 206};
constexpr Point menuHighScores = {303, 247};
constexpr Point menuManual = {301, 284};
constexpr Point menuQuit = {300, 360};
constexpr Point tableNewGame = {82, 445};
constexpr Point tableMenu = {547, 445};
// Beside the table's buttons: a press there saves the typed name.
constexpr Point tableElsewhere = {300, 300};
constexpr Point manualBack = {584, 452};
// The middle height of sheet row n (1 to 13) is rowY[n]; rowX hits every row's label.
constexpr int rowX = 140;
constexpr int rowY[14] = {0, 50, 74, 98, 122, 146, 170, 270, 295, 320, 345, 370, 395, 420};
// A press on row n's label.
constexpr Point row(int n)
{
    return {rowX, rowY[n]};
}
} // namespace at
