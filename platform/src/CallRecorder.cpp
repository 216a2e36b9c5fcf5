/*
 * Keeps one process-wide list of call lines that grows until clear, read whole or filtered by
 * prefix.
 */
#include "sim/CallRecorder.h"

namespace sim {

static std::vector<std::string>& lines() {
    static std::vector<std::string> all;
    return all;
}

void CallRecorder::record(const std::string& call) { lines().push_back(call); }

const std::vector<std::string>& CallRecorder::calls() { return lines(); }

// An empty prefix matches every line; a line shorter than the prefix never matches.
std::vector<std::string> CallRecorder::matching(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines())
        if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
    return found;
}

void CallRecorder::clear() { lines().clear(); }

}  // namespace sim
