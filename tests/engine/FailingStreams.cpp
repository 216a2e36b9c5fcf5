#include "FailingStreams.h"
#include "engine/io/tarv_file_ios.h"
#include <cerrno>
#include <cstdio>
#include <map>

namespace testsupport {

namespace {

velmar::tarv_file_fopen_t replaced = nullptr;
std::map<std::string, int> openErrors;

FILE* openStream(const char* path, const char* mode) {
    auto error = openErrors.find(path);
    if (error != openErrors.end()) {
        errno = error->second;
        return nullptr;
    }
    return replaced(path, mode);
}

}  // namespace

FailingStreams::FailingStreams() { replaced = velmar::tarv_file_set_fopen(openStream); }

FailingStreams::~FailingStreams() {
    velmar::tarv_file_set_fopen(replaced);
    openErrors.clear();
}

void FailingStreams::failOpen(const std::string& path, int error) { openErrors[path] = error; }

}  // namespace testsupport
