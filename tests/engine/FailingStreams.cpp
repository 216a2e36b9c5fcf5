/*
 * Installs openStream as the file layer's opener and routes each open by path. A path given to
 * failOpen fails at once with its errno value. A path given to failReadOnce and opened in a mode
 * starting with r gets a fopencookie stream that fails one read at its offset. Every other open
 * goes to the opener that was installed before. Both maps are file-scope state; the destructor
 * puts the earlier opener back and empties them.
 */
#include "FailingStreams.h"
#include "engine/io/tarv_file_ios.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace testsupport {

namespace {

// Set by the constructor and called by openStream for every open without a registered fault.
velmar::tarv_file_fopen_t replaced = nullptr;
std::map<std::string, int> openErrors;
std::map<std::string, long> readErrorOffsets;

// A read-only stream over a file descriptor whose reads stop short of the offset once, then fail.
struct FailingRead {
    int descriptor;
    long offset;
    bool failed;
};

// The cookie keeps no position, so the function asks the descriptor. Before the fault, a read is
// cut to end at the offset: at position 4 with offset 10 and size 4096 it returns at most 6 bytes,
// and the next read, at 10, fails with EIO. Once the fault has fired, reads pass straight through.
ssize_t readFailingOnce(void* cookie, char* buffer, size_t size) {
    FailingRead* stream = static_cast<FailingRead*>(cookie);
    const off_t at = lseek(stream->descriptor, 0, SEEK_CUR);
    if (!stream->failed && at <= stream->offset) {
        if (at == stream->offset) {
            stream->failed = true;
            errno = EIO;
            return -1;
        }
        size = std::min(size, static_cast<size_t>(stream->offset - at));
    }
    return read(stream->descriptor, buffer, size);
}

// Reports the new position back through position, or answers -1 when lseek fails.
int seekFailingOnce(void* cookie, off64_t* position, int origin) {
    const off_t at = lseek(static_cast<FailingRead*>(cookie)->descriptor, *position, origin);
    if (at < 0) return -1;
    *position = at;
    return 0;
}

// Closes the descriptor, frees the cookie and passes on close's result.
int closeFailingOnce(void* cookie) {
    FailingRead* stream = static_cast<FailingRead*>(cookie);
    const int closed = close(stream->descriptor);
    delete stream;
    return closed;
}

FILE* openFailingOnce(const char* path, long offset) {
    const int descriptor = open(path, O_RDONLY);
    if (descriptor < 0) return nullptr;
    FailingRead* cookie = new FailingRead{descriptor, offset, false};
    FILE* stream = fopencookie(cookie, "rb", {readFailingOnce, nullptr, seekFailingOnce, closeFailingOnce});
    // When fopencookie fails, no stream will ever close the descriptor or cookie, so they are
    // released here.
    if (stream == nullptr) closeFailingOnce(cookie);
    return stream;
}

FILE* openStream(const char* path, const char* mode) {
    auto error = openErrors.find(path);
    if (error != openErrors.end()) {
        errno = error->second;
        return nullptr;
    }
    auto offset = readErrorOffsets.find(path);
    // Open faults are checked first, so a path registered both ways fails to open.
    if (offset != readErrorOffsets.end() && mode[0] == 'r') return openFailingOnce(path, offset->second);
    return replaced(path, mode);
}

}  // namespace

FailingStreams::FailingStreams() { replaced = velmar::tarv_file_set_fopen(openStream); }

FailingStreams::~FailingStreams() {
    velmar::tarv_file_set_fopen(replaced);
    openErrors.clear();
    readErrorOffsets.clear();
}

void FailingStreams::failOpen(const std::string& path, int error) { openErrors[path] = error; }

void FailingStreams::failReadOnce(const std::string& path, long offset) { readErrorOffsets[path] = offset; }

}  // namespace testsupport
