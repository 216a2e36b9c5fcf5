// A misbehaving disk under the file layer for one test: while it lives, the file layer opens its
// streams through it, and the paths it is told about fail as a failing device would. Other paths
// open as usual. One at a time.
#pragma once
#include <string>

namespace testsupport {

class FailingStreams {
public:
    FailingStreams();   // the file layer opens through it from now on
    ~FailingStreams();  // puts back the opener it replaced and forgets every fault
    FailingStreams(const FailingStreams&) = delete;
    FailingStreams& operator=(const FailingStreams&) = delete;

    // Opens of path fail with the error (an errno value).
    void failOpen(const std::string& path, int error);
    // Each stream opened on path for reading delivers the bytes before offset, then fails one
    // read with EIO, then reads on as usual.
    void failReadOnce(const std::string& path, long offset);
};

}  // namespace testsupport
