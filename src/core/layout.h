// Where the game draws and takes clicks, the sizes of the cells it cuts from its pictures, the layout of
// its settings record and its designed pauses.
// Made by tools/make_layout.py from tools/media/layout.py and its own tables: change them there and run it.
#pragma once
#include "SDL.h"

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
struct Size {
    int width, height;
};
// The place of a screen button that lights up under the pointer: where it takes clicks, its highlight
// picture and the highlight's top-left corner.
struct HighlightArea {
    Area area;
    const char* highlight;
    Point highlightAt;
};

// The size of every screen the game draws, and of its window.
constexpr int screenWidth = 640;
constexpr int screenHeight = 480;
constexpr SDL_Rect wholeScreen = {0, 0, screenWidth, screenHeight};

// The game screen: the toolbar, the tray with the cup and the dice, the rolls-left digit.
constexpr Area toolbarQuit = {11, 9, 74, 28};
constexpr Area toolbarMenu = {89, 9, 152, 28};
constexpr Area toolbarNewGame = {168, 9, 257, 28};
constexpr Point trayAt = {318, 109};
// The part of the tray picture that every frame of a roll redraws, and where on the screen:
// 3 pixels up and left of where it lies in the tray.
constexpr SDL_Rect rollPart = {8, 150, 300, 200};
constexpr Point rollPartAt = {323, 256};
// Where a die's top-left corner may go; one lower than keepingBottom lies in the rolling part.
constexpr Area dieCorners = {325, 119, 580, 410};
constexpr int keepingBottom = 222;
constexpr Point cupAt = {535, 280};
// Where dice 1 to 5 stand at the start of a turn.
constexpr Point dieStarts[5] = {{340, 309}, {380, 380}, {440, 380}, {470, 309}, {400, 309}};
// The roll gathers the rolled dice here, then moves die n by fallSteps[n - 1] in each frame.
constexpr Point gatherAt = {500, 340};
constexpr Point fallSteps[5] = {{-18, -5}, {-15, 3}, {-9, 3}, {-5, -5}, {-12, -5}};
// The designed sizes of a die and of the cup standing and tipped.
constexpr Size dieSize = {36, 36};
constexpr Size cupStandingSize = {68, 82};
constexpr Size cupTippedSize = {85, 76};
constexpr Point rollsDigitAt = {443, 86};
// The square cells of the big digits (int1.png) side by side: the rolls left and the high scores.
constexpr int plateDigit = 20;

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
// The used mark (anibutton.png): frame k (1 to aniFrames) lies at y = aniPitch * k.
constexpr Size aniFrame = {69, 21};
constexpr int aniPitch = 22;
constexpr int aniFrames = 6;
// The fields' digits (int.png): digit d at x = sheetDigitPitch * d; in a field the hundreds, tens and
// units stand at fieldDigitX from its left and fieldDigitY from its top.
constexpr Size sheetDigit = {14, 16};
constexpr int sheetDigitPitch = 15;
constexpr int fieldDigitX[3] = {20, 35, 50};
constexpr int fieldDigitY = 2;
// What the sheet updates once it is built and after each pick: the upper rows with their totals, then
// the lower rows with the grand total.
constexpr SDL_Rect sheetUpperUpdate = {134, 36, 175, 150};
constexpr SDL_Rect sheetLowerUpdateBuilt = {125, 180, 185, 290};
constexpr SDL_Rect sheetLowerUpdatePicked = {125, 180, 185, 280};

// The main menu and its two switches (sound effects, music).
constexpr HighlightArea menuNewGame = {{245, 130, 366, 146}, "images/menu1.png", {244, 129}};
constexpr HighlightArea menuSoundEffects = {{235, 164, 376, 179}, "images/menu2.png", {234, 163}};
constexpr HighlightArea menuMusic = {{273, 198, 329, 214}, "images/menu8.png", {272, 197}};
constexpr HighlightArea menuHighScores = {{253, 238, 353, 256}, "images/menu3.png", {252, 237}};
constexpr HighlightArea menuManual = {{255, 276, 347, 293}, "images/menu4.png", {253, 275}};
constexpr HighlightArea menuQuit = {{259, 351, 342, 369}, "images/menu5.png", {258, 353}};
constexpr Point soundSwitchAt = {400, 166};
constexpr Point musicSwitchAt = {400, 202};
// The switch picture (menu6.png): "on" at x 0, "off" at switchOffX, each switchWidth wide.
constexpr int switchWidth = 35;
constexpr int switchOffX = 45;

// The high-score table: the tops of its nine rows, names, score digits, buttons, the new score's arrow.
constexpr int tableRowY[9] = {95, 125, 155, 185, 215, 245, 275, 305, 335};
constexpr int tableNameX = 190;
// A row shows the first tableNameCells cells of its name.
constexpr int tableNameCells = 20;
constexpr int tableDigitX[3] = {390, 405, 420};
constexpr HighlightArea tableNewGame = {{22, 438, 142, 452}, "images/menu1.png", {21, 437}};
constexpr HighlightArea tableMenu = {{524, 438, 570, 452}, "images/menu7.png", {523, 437}};
constexpr int arrowX = 110;
// The cells of the two alphabets (kabc.png, gabc.png): glyph n at x = glyph.width * n.
constexpr Size glyph = {10, 20};

// The manual page's way back to the menu.
constexpr Area manualBack = {553, 443, 616, 462};

// What a press can hit on each screen, as the screens' hit tests take it: the game screen's toolbar, its
// cup standing and the sheet's rows 1 to 13 (their labels); the menu's entries; the table's buttons; the
// manual page's way back. The dice move and are not here. Where the pointer is a finger, the browser moves
// a touch that just misses them onto the one it meant; touchReach is how far one reaches where no other
// lies across the gap. The tray takes no press: it holds the dice and the cup, and a finger on it goes
// only to them, one beside it never onto them.
namespace targets {
constexpr Area game[] = {
    {11, 9, 74, 28}, // toolbar Quit
    {89, 9, 152, 28}, // toolbar Menu
    {168, 9, 257, 28}, // toolbar New game
    {318, 109, 632, 465}, // tray
    {535, 280, 603, 362}, // cup
    {137, 40, 217, 61}, // row 1
    {137, 64, 217, 85}, // row 2
    {137, 88, 217, 109}, // row 3
    {137, 112, 217, 133}, // row 4
    {137, 136, 217, 157}, // row 5
    {137, 160, 217, 181}, // row 6
    {125, 260, 217, 281}, // row 7
    {125, 285, 217, 306}, // row 8
    {125, 310, 217, 331}, // row 9
    {125, 335, 217, 356}, // row 10
    {125, 360, 217, 381}, // row 11
    {125, 385, 217, 406}, // row 12
    {125, 410, 217, 431}, // row 13
};
constexpr Area menu[] = {
    {245, 130, 366, 146}, // menu New game
    {235, 164, 376, 179}, // menu Sound effects
    {273, 198, 329, 214}, // menu Music
    {253, 238, 353, 256}, // menu High scores
    {255, 276, 347, 293}, // menu Manual
    {259, 351, 342, 369}, // menu Quit
};
constexpr Area table[] = {
    {22, 438, 142, 452}, // table New game
    {524, 438, 570, 452}, // table Menu
};
constexpr Area manual[] = {
    {553, 443, 616, 462}, // manual back
};
constexpr int touchReach = 10;
} // namespace targets

// The settings record (wuxal.conf) in bytes, every number a big-endian int32 of intBytes: the tag, the
// names (entry i, cell c at namesAt + nameBytes i + intBytes c), the scores (entry i at scoresAt +
// intBytes i), the sound switch, the music switch.
namespace record {
constexpr int size = 1360;
constexpr int tagBytes = 32;
// Table entries 0 to 8 are shown, 9 is the spare; each name has cells letter codes.
constexpr int entries = 10;
constexpr int cells = 32;
// A score entering the table moves the entries below down with their first movedCells cells.
constexpr int movedCells = 21;
constexpr int intBytes = 4;
constexpr int namesAt = 32;
constexpr int nameBytes = 128;
constexpr int scoresAt = 1312;
constexpr int soundAt = 1352;
constexpr int musicAt = 1356;
} // namespace record

// The designed pauses in ms, and how many frames or steps hold them.
namespace pauses {
// A roll: shakeRounds times shakeFrames frames to the left and as many to the right, fallFrames frames
// of falling, the dice lying still; roll is all of them.
constexpr Uint32 shake = 10;
constexpr int shakeRounds = 5;
constexpr int shakeFrames = 8;
constexpr Uint32 fall = 20;
constexpr int fallFrames = 9;
constexpr Uint32 lie = 200;
constexpr Uint32 roll = 1180;
// A pick: each of the used mark's aniFrames frames (pickMark in all), then each step of a counting field.
constexpr Uint32 pickFrame = 100;
constexpr Uint32 pickMark = 600;
constexpr Uint32 countStep = 30;
// A change of screen: fadeSteps steps fading out, as many fading in; change is all of them.
constexpr Uint32 fadeOut = 5;
constexpr Uint32 fadeIn = 10;
constexpr int fadeSteps = 15;
constexpr Uint32 change = 225;
} // namespace pauses

} // namespace layout
