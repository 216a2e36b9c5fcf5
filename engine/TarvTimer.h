// A millisecond stopwatch over the device's wall clock (as gettimeofday reads it).
#pragma once
#include <cstdint>

namespace velmar {

class Timer {
public:
    Timer();                        // started now
    void reset();                   // starts again from now
    float getMilliseconds() const;  // milliseconds since the last reset (whole ms of the start)

private:
    int64_t m_seconds;        // whole seconds of the last reset
    uint64_t m_milliseconds;  // whole milliseconds within that second
};

}  // namespace velmar
