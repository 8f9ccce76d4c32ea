// The high-score screen's stand-in pictures and its fixture.
#include "highscore_fixture.h"
#include "standins.h"

#include <gtest/gtest.h>

void tableMedia::saveAll()
{
    StandInPicture(640, 480, background).save("images/highscore.png");
    StandInPicture(200, 20, background).cells(10, 20, 20, digitColour).save("images/int1.png");
    // Both strips hold 29 glyphs of 10 pixels. Only the colours tell them apart, so a test can see
    // which alphabet a letter came from.
    for (bool upper : {false, true})
        StandInPicture(290, 20, background)
            .cells(29, 10, 10, [upper](int g) { return glyphColour(g, upper); })
            .save(upper ? "images/gabc.png" : "images/kabc.png");
    StandInPicture(arrowWidth, arrowHeight, arrowColour).save("images/pfeil.png");
    StandInPicture(8, 6, newGameHighlight).save("images/menu1.png");
    StandInPicture(8, 6, menuHighlight).save("images/menu7.png");
    saveSilence("sounds/winner.wav", 64, 1, 22050);
}

Rgb cellAt(SDL_Surface* s, int row, int cell)
{
    // Cells are 10 wide and rows 30 apart, from (190, 95); the 5 and 10 step to the middle. Row 2,
    // cell 3 is read at (225, 165).
    return pixelAt(s, 190 + 10 * cell + 5, 95 + 30 * row + 10);
}

void setScores(config& record, std::initializer_list<int> scores)
{
    // The list must not be longer than the table, as the index is not checked.
    int i = 0;
    for (int s : scores)
        record.punkte[i++] = s;
}

void HighScoreScreen::show()
{
    // Until this runs table is null, so show() has to come before enter().
    table = std::make_unique<highscore>(pictures);
    table->hintergrundZeichnen(screen);
    table->tabelleZeichnen(screen, record);
}

std::string HighScoreScreen::enter(int score)
{
    testing::internal::CaptureStdout();
    // EXPECT rather than ASSERT: the function returns a value, and the capture must be ended below
    // even when this fails.
    EXPECT_EQ(table->eintragen(screen, record, score), 1);
    return testing::internal::GetCapturedStdout();
}
