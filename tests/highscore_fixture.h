// The high-score screen on stand-in pictures: the fixture of the table's tests and the name entry's.
#pragma once
#include "highscore/highscore.h"
#include "core/config.h"
#include "core/pictures.h"
#include "scratch_screen.h"
#include "support.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace tableMedia {

const Rgb background = {255, 255, 255};
const Rgb arrowColour = {250, 0, 250};
const Rgb newGameHighlight = {130, 250, 250};
const Rgb menuHighlight = {250, 120, 0};
const int arrowWidth = 30, arrowHeight = 20;

// Every glyph of both strips and every digit differs from all others by at least 40 in one channel.
inline Rgb glyphColour(int glyph, bool upper)
{
    return Rgb{40 * (glyph % 6), 40 * (glyph / 6), upper ? 200 : 60};
}

inline Rgb digitColour(int d)
{
    return Rgb{25 * d, 250, 120};
}

// The background, the digits, both alphabets, the arrow, the two button highlights and the winner's sound.
void saveAll();

} // namespace tableMedia

// The colour in the middle of name cell (row, cell).
Rgb cellAt(SDL_Surface* s, int row, int cell);

// Scores from entry 0 down; the entries after the last keep theirs.
void setScores(config& record, std::initializer_list<int> scores);

// The stand-in pictures on a dummy screen of the depth given and a freshly reset record; show() opens the table
// on them.
struct HighScoreScreen : ScratchScreen {
    explicit HighScoreScreen(int depth) : ScratchScreen(depth, tableMedia::saveAll) {}

    void show();
    // Enters a score and returns what was printed.
    std::string enter(int score);

    config record = defaultRecord();
    PictureStore pictures;
    std::unique_ptr<highscore> table;
};
