// SDL 1.2 holds at most 127 waiting events and drops what comes after them. A roll or a fade
// keeps the loop busy for a second or more; a mouse moved all the while must not push the next
// press out of the queue.
#include "app/filter.h"

namespace {

const int queueSize = 128; /* SDL 1.2's queue, one place of which always stays free */

} // namespace

int motionFilter(const SDL_Event* event)
{
    if (event->type != SDL_MOUSEMOTION)
        return 1;
    SDL_Event waiting[queueSize];
    int count = SDL_PeepEvents(waiting, queueSize, SDL_PEEKEVENT, SDL_ALLEVENTS);
    return count < motionRoom ? 1 : 0;
}
