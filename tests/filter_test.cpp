// The event filter that keeps pointer motion from crowding presses out of SDL's queue.
#include "app/filter.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

SDL_Event eventOf(Uint8 type)
{
    // The event is a union, so it is zeroed as a whole before the type is set; no field is left
    // with a random value.
    SDL_Event e;
    SDL_memset(&e, 0, sizeof e);
    e.type = type;
    return e;
}

} // namespace

TEST(MotionFilter, DropsMotionOnlyWhenTheQueueIsCrowded)
{
    DummyScreen display;
    SDL_Event drained;
    // Start-up may have queued events of its own. They must go first, or waiting would not match
    // the queue's real length.
    while (SDL_PollEvent(&drained)) {
    }
    SDL_Event motion = eventOf(SDL_MOUSEMOTION);
    SDL_Event press = eventOf(SDL_MOUSEBUTTONDOWN);
    SDL_Event key = eventOf(SDL_KEYDOWN);
    SDL_Event quit = eventOf(SDL_QUIT);

    // Each pass ends by queueing one more event, so waiting is the queue's length when the filter
    // is asked. A failed push would break that count, hence the ASSERT.
    for (int waiting = 0; waiting < 120; ++waiting) {
        EXPECT_EQ(motionFilter(&motion), waiting < motionRoom ? 1 : 0) << waiting << " waiting";
        EXPECT_EQ(motionFilter(&press), 1) << waiting;
        EXPECT_EQ(motionFilter(&key), 1) << waiting;
        EXPECT_EQ(motionFilter(&quit), 1) << waiting;
        SDL_Event queued = eventOf(SDL_MOUSEMOTION);
        ASSERT_EQ(SDL_PushEvent(&queued), 0);
    }
}
