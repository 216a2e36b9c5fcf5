/*
 * Reports a failed assertion on standard output and then aborts; the details are formatted into a
 * fixed static buffer before anything is printed.
 */
#include "engine/tarv_assert.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace velmar {

namespace {
char s_details[256];
}

void assertFailed(const char* condition, const char* file, int line, const char* function, const char* format, ...) {
    // Emptied first so that a null format prints no Details line.
    s_details[0] = '\0';
    if (format != nullptr) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(s_details, sizeof s_details, format, args);
        va_end(args);
    }
    std::printf("\nTarvos Assert Failed!\n");
    // A null pointer prints as an empty field.
    std::printf("Condition: %s\n", condition ? condition : "");
    if (s_details[0] != '\0') std::printf("Details:   %s\n", s_details);
    std::printf("Function:  %s\n", function ? function : "");
    std::printf("File:      %s\n", file ? file : "");
    std::printf("Line:      %d\n", line);
    std::printf("\n");
    std::fflush(stdout);
    // Stopping the process lets a debugger or crash report show where the condition failed.
    std::abort();
}

}  // namespace velmar
