// Waiting for events: without a window on an X display, the loop's events come straight from SDL_WaitEvent.
#include "seam.h"
#include "support.h"
#include "app/plattform.h"

#include <gtest/gtest.h>

namespace {

void scriptFourEvents()
{
    seam::reset();
    seam::motion(10, 20, false);
    seam::press(545, 295);
    seam::key(SDLK_ESCAPE);
    seam::quit();
}

void expectScriptInOrderThenEnd()
{
    for (Uint8 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_KEYDOWN, SDL_QUIT}) {
        SDL_Event event;
        ASSERT_EQ(waitEvent(&event), 1);
        EXPECT_EQ(event.type, type);
    }
    SDL_Event event;
    EXPECT_EQ(waitEvent(&event), 0) << "SDL_WaitEvent's failure ends the loop";
}

} // namespace

TEST(Plattform, OnTheDummyDriverHandsOnSdlsEventsInOrder)
{
    DummyScreen display;
    scriptFourEvents();
    expectScriptInOrderThenEnd();
}

TEST(Plattform, WithoutVideoHandsOnSdlsEventsInOrder)
{
    scriptFourEvents();
    expectScriptInOrderThenEnd();
}
