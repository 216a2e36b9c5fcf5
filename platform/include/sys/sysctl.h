// Simulated system information: only "hw.machine", the hardware model identifier, which
// sim::setHardwareModel sets.
#pragma once
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif
// Reads the value of name into oldp (at most *oldlenp bytes; the length it needs when oldp is
// null) and sets *oldlenp to the bytes written. Writing (newp) is not allowed. Answers 0, or -1
// with errno ENOENT for an unknown name, ENOMEM when the value was cut to *oldlenp bytes, EPERM
// when asked to write.
int sysctlbyname(const char* name, void* oldp, size_t* oldlenp, void* newp, size_t newlen);
#ifdef __cplusplus
}
#endif
