// What the fixtures of the single screens stand on: the dummy screen in a scratch folder with stand-in media.
#pragma once
#include "seam.h"
#include "support.h"

#include <functional>

// The folder holds no media of the game's own: only what saveStandIns writes, so that each picture's size
// and colours are known. The screen has the depth given (the tests run at each depth of the game's window).
// The seam starts clean, its log empty of the writes.
class ScratchScreen {
public:
    explicit ScratchScreen(int depth, const std::function<void()>& saveStandIns = {}) : display(depth)
    {
        seam::reset(); // a failure scripted by an earlier test would keep the stand-ins from being written
        if (saveStandIns)
            saveStandIns();
        seam::reset();
    }

    WorkDir dir{false};
    DummyScreen display;
    SDL_Surface* screen = display.screen;
};
