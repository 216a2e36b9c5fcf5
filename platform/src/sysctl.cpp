/*
 * Answers sysctlbyname for hw.machine only, from a model text that setHardwareModel replaces.
 */
#include <sys/sysctl.h>
#include "sim/Device.h"
#include <cerrno>
#include <cstring>
#include <string>

static std::string s_model = "iPhone7,2";

// The value is the model's text with its terminator, as on iOS.
extern "C" int sysctlbyname(const char* name, void* oldp, size_t* oldlenp, void* newp, size_t newlen) {
    if (newp != nullptr || newlen != 0) {
        errno = EPERM;
        return -1;
    }
    if (name == nullptr || std::strcmp(name, "hw.machine") != 0 || oldlenp == nullptr) {
        errno = ENOENT;
        return -1;
    }
    size_t needed = s_model.size() + 1;
    if (oldp == nullptr) {
        *oldlenp = needed;
        return 0;
    }
    // Example: "iPhone7,2" needs 10 bytes; a 4-byte buffer gets the first 4 with no terminator,
    // *oldlenp becomes 4, and the call fails with ENOMEM.
    size_t written = needed < *oldlenp ? needed : *oldlenp;
    std::memcpy(oldp, s_model.c_str(), written);
    *oldlenp = written;
    if (written < needed) {
        errno = ENOMEM;
        return -1;
    }
    return 0;
}

namespace sim {

void setHardwareModel(const std::string& model) { s_model = model; }

}  // namespace sim
