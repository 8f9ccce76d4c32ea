// The whole program under test: the scripted whole game, the fixture's run, and the way into the loop.
#include "whole_game.h"
#include "seam.h"

namespace {

// An explicit instantiation may name a private member: that is how the tests reach the loop.
Schleife schleifeDesSpiels();
template <Schleife S>
struct SchleifenZugang {
    friend Schleife schleifeDesSpiels() { return S; }
};
template struct SchleifenZugang<&spiel::schleife>;

} // namespace

Schleife schleifeVon()
{
    return schleifeDesSpiels();
}

void click(Point p)
{
    seam::setPointer(p.x, p.y);
    seam::press(p.x, p.y);
}

void scriptThirteenTurns()
{
    for (int row = 1; row <= 13; ++row) {
        click(at::cup);
        click(at::row(row));
    }
}

std::unique_ptr<spiel> WholeProgram::run()
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto game = std::make_unique<spiel>();
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    if (game->screen) {
        EXPECT_EQ(game->screen->format->BitsPerPixel, depth) << "the window's depth";
    }
    return game;
}
