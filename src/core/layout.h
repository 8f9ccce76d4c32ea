// Where the game draws and takes clicks.
// Made by tools/make_layout.py from tools/media/layout.py: change it there and run the tool.
#pragma once

namespace layout {

// A rectangle by its edges, all four inclusive, as a click is tested against it.
struct Area {
    int left, top, right, bottom;
};
// Whether (x, y) lies in a, its edges included.
constexpr bool contains(const Area& a, int x, int y)
{
    return x >= a.left && x <= a.right && y >= a.top && y <= a.bottom;
}
struct Point {
    int x, y;
};
// A screen button: where it takes clicks, its highlight picture and the highlight's top-left corner.
struct Button {
    Area area;
    const char* highlight;
    Point highlightAt;
};

// The size of every screen the game draws, and of its window.
constexpr int screenWidth = 640;
constexpr int screenHeight = 480;

// The game screen: the toolbar, the tray with the cup and the dice, the rolls-left digit.
constexpr Area toolbarQuit = {11, 9, 74, 28};
constexpr Area toolbarMenu = {89, 9, 152, 28};
constexpr Area toolbarNewGame = {168, 9, 257, 28};
constexpr Point trayAt = {318, 109};
constexpr Point cupAt = {535, 280};
// Where dice 1 to 5 stand at the start of a turn.
constexpr Point dieStarts[5] = {{340, 309}, {380, 380}, {440, 380}, {470, 309}, {400, 309}};
constexpr Point rollsDigitAt = {443, 86};

// The score sheet: labels of rows 1 to 6 and 7 to 13, the number fields beside them.
constexpr int upperLabelX = 137;
constexpr int lowerLabelX = 125;
// The top of row n (1 to 13), its label's and its field's; element 0 is no row.
constexpr int rowY[14] = {0, 40, 64, 88, 112, 136, 160, 260, 285, 310, 335, 360, 385, 410};
constexpr int fieldX = 220;
constexpr int subtotalY = 188;
constexpr int bonusY = 212;
constexpr int upperTotalY = 236;
constexpr int grandTotalY = 448;

// The main menu and its two switches (sound effects, music).
constexpr Button menuNewGame = {{245, 130, 366, 146}, "images/menu1.png", {244, 129}};
constexpr Button menuSoundEffects = {{235, 164, 376, 179}, "images/menu2.png", {234, 163}};
constexpr Button menuMusic = {{273, 198, 329, 214}, "images/menu8.png", {272, 197}};
constexpr Button menuHighScores = {{253, 238, 353, 256}, "images/menu3.png", {252, 237}};
constexpr Button menuManual = {{255, 276, 347, 293}, "images/menu4.png", {253, 275}};
constexpr Button menuQuit = {{259, 351, 342, 369}, "images/menu5.png", {258, 353}};
constexpr Point soundSwitchAt = {400, 166};
constexpr Point musicSwitchAt = {400, 202};
constexpr int switchWidth = 35;

// The high-score table: the tops of its nine rows, names, score digits, buttons, the new score's arrow.
constexpr int tableRowY[9] = {95, 125, 155, 185, 215, 245, 275, 305, 335};
constexpr int tableNameX = 190;
constexpr int tableDigitX[3] = {390, 405, 420};
constexpr Button tableNewGame = {{22, 438, 142, 452}, "images/menu1.png", {21, 437}};
constexpr Button tableMenu = {{524, 438, 570, 452}, "images/menu7.png", {523, 437}};
constexpr int arrowX = 110;

// The manual page's way back to the menu.
constexpr Area manualBack = {553, 443, 616, 462};

} // namespace layout
