// Fuzzes the reading of a time server's response headers: the input is the header block of one
// response, handed line by line (each with its line break, none terminated) to the server time
// as the HTTP library hands them. Checked against a plain reading: the time is known exactly
// when some line names "Date" (in any case) and its value, after blanks, is a date the HTTP
// library parses; a later such line replaces an earlier one, as a second Date header would.
#import <Foundation/Foundation.h>
#include "FuzzSandbox.h"
#include "engine/ServerTime.h"
#include <curl/curl.h>
#include <strings.h>
#include <string>
#include <vector>

using fuzzsupport::fail;

namespace {

// The date a line carries, or -1.
time_t dateOf(const std::string& line) {
    if (line.size() < 5 || strncasecmp(line.c_str(), "date:", 5) != 0) return -1;
    size_t start = line.find_first_not_of(" \t", 5);
    if (start == std::string::npos) start = line.size();
    const size_t end = line.find_first_of("\r\n", start);
    return curl_getdate(line.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::setUpSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmar::ServerTime serverTime;
    time_t expected = -1;
    for (size_t at = 0; at < size;) {
        size_t end = at;
        while (end < size && data[end] != '\n') ++end;
        if (end < size) ++end;  // the line break belongs to the line
        // An exact copy on the heap, so that reading past the line is caught.
        std::vector<char> line(data + at, data + end);
        const time_t date = dateOf(std::string(line.begin(), line.end()));
        if (date != -1) expected = date;
        serverTime.onHeaderInfoRecieved(line.data(), 1, line.size(), &serverTime);
        at = end;
    }
    long seconds = -1;
    const int state = serverTime.getTime(seconds);
    if ((state == velmar::ServerTime::STATE_KNOWN) != (expected != -1)) fail("whether a date was read differs from the lines");
    if (expected != -1 && seconds != static_cast<long>(expected)) fail("the time read differs from the last date line");
    return 0;
}
