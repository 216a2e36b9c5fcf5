// Runs every benchmark, then prints for each operation our time over the reference's time.
// Benchmarks come in pairs named "<operation>/korvanta" and "<operation>/<reference>".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.benchmark_name();
            const std::size_t slash = name.rfind('/');
            if (slash == std::string::npos) continue;
            Pair& pair = m_pairs[name.substr(0, slash)];
            const std::string side = name.substr(slash + 1);
            if (side == "korvanta") {
                pair.ours = run.GetAdjustedCPUTime();
            } else {
                pair.reference = run.GetAdjustedCPUTime();
                pair.referenceName = side;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-40s %12s\n", "operation (ours / reference)", "ratio");
        for (const auto& [operation, pair] : m_pairs) {
            if (pair.ours <= 0 || pair.reference <= 0) continue;
            std::printf("%-40s %12.2f  (%s)\n", operation.c_str(), pair.ours / pair.reference,
                        pair.referenceName.c_str());
        }
    }

private:
    struct Pair {
        double ours = 0;
        double reference = 0;
        std::string referenceName;
    };
    std::map<std::string, Pair> m_pairs;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
