// The engine's assertion report.
#pragma once

namespace velmar {

// Prints the failed condition, the formatted details (cut to 255 characters; the line is left
// out when they are empty), the function, file and line to standard output, flushes it and
// stops the process. Never returns.
[[noreturn]] void assertFailed(const char* condition, const char* file, int line, const char* function,
                               const char* format, ...) __attribute__((format(printf, 5, 6)));

}  // namespace velmar
