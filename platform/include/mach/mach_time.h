// Simulated Mach time: the monotonic clocks, which follow the simulated clock (sim/Clock.h).
#pragma once
#include <stdint.h>

typedef int kern_return_t;
#define KERN_SUCCESS 0

struct mach_timebase_info {
    uint32_t numer;
    uint32_t denom;
};
typedef struct mach_timebase_info mach_timebase_info_data_t;
typedef struct mach_timebase_info* mach_timebase_info_t;

#ifdef __cplusplus
extern "C" {
#endif
// Ticks x numer / denom = nanoseconds; here a tick is one nanosecond.
kern_return_t mach_timebase_info(mach_timebase_info_t info);
// Ticks of the monotonic clock that keeps counting while the device sleeps.
uint64_t mach_continuous_time(void);
#ifdef __cplusplus
}
#endif
