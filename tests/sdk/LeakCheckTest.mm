// The leak checks themselves: a child process runs a test that leaves memory behind, and the
// checks must report it (and report nothing when nothing is left behind).
#include <gtest/gtest.h>
#include <cstdio>
#include <string>

// LeakSanitizer's entry point; absent from a build without it.
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace {

struct ChildRun {
    int status;
    std::string output;  // standard output and error together
};

// Runs one test of the leaking program with the leak checks of the test runs.
ChildRun runLeaking(const std::string& test) {
    const std::string command = std::string("LSAN_OPTIONS=suppressions='") + LSAN_SUPPRESSIONS_FILE +
                                "':print_suppressions=0 ASAN_OPTIONS=detect_leaks=1 '" + LEAK_CONTROL_PROGRAM +
                                "' --gtest_filter=Leaking." + test + " 2>&1";
    ChildRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) run.output.append(chunk, n);
    run.status = pclose(pipe);
    return run;
}

bool leakSanitizerRuns() { return __lsan_do_leak_check != nullptr; }

const char* const LSAN_REPORT = "LeakSanitizer: detected memory leaks";

TEST(LeakCheck, NothingLeftBehindReportsNothing) {
    const ChildRun run = runLeaking("Nothing");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("left behind"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(LSAN_REPORT), std::string::npos) << run.output;
}

TEST(LeakCheck, AnObjectOfTheSystemLeftBehindFailsItsTestByName) {
    const ChildRun run = runLeaking("AnObjectOfTheSystem");
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("objects of the system left behind: KorvantaAdDef: 1 live, 0 before"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[  FAILED  ] Leaking.AnObjectOfTheSystem"), std::string::npos) << run.output;
    if (leakSanitizerRuns()) EXPECT_NE(run.output.find(LSAN_REPORT), std::string::npos) << run.output;
}

TEST(LeakCheck, LeakSanitizerReportsAnyLeakedObjectOrBlock) {
    if (!leakSanitizerRuns()) GTEST_SKIP() << "built without LeakSanitizer";
    for (const char* test : {"APlainObject", "AMallocBlock"}) {
        const ChildRun run = runLeaking(test);
        EXPECT_NE(run.status, 0) << test << "\n" << run.output;
        EXPECT_NE(run.output.find(LSAN_REPORT), std::string::npos) << test << "\n" << run.output;
        EXPECT_NE(run.output.find("Direct leak of"), std::string::npos) << test << "\n" << run.output;
    }
}

}  // namespace
