#pragma once

typedef double CFTimeInterval;
typedef CFTimeInterval CFAbsoluteTime;

#ifdef __cplusplus
extern "C" {
#endif
// Seconds from 1970-01-01 to 2001-01-01 00:00:00 UTC, the reference date.
extern const CFTimeInterval kCFAbsoluteTimeIntervalSince1970;
// Seconds since 2001-01-01 00:00:00 UTC, from the simulated clock (the real clock unless set).
CFAbsoluteTime CFAbsoluteTimeGetCurrent(void);
#ifdef __cplusplus
}
#endif
