// One touch as the game's view hands it in; a batch is a contiguous array of these with a count.
#pragma once
#include <cstdint>

namespace velmar {

struct TarvTouchEvent {
    float x;             // the touch position
    float y;
    uint64_t tag;        // passed unchanged to every press, release and drag event
    uint64_t detail;     // passed unchanged to press and release events
    double timestamp;    // when the touch happened; only recorded by the touch manager
};

}  // namespace velmar
