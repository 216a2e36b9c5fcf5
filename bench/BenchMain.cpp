// Runs every benchmark in rounds, then prints for each operation the median over the rounds of
// our time over the reference's, with the lowest and highest of those ratios: on a machine that
// other work shares, one ratio swings with the load while the median holds. Benchmarks come in
// pairs named "<operation>/korvanta" and "<operation>/<reference>", registered side by side, so
// within a round the two sides of a pair run back to back under the same load.
//
// --rounds=N sets the number of rounds (default 25); every other argument goes to Google
// Benchmark. A run lasts 0.04 s unless --benchmark_min_time says otherwise: many short rounds
// give a steadier median than a few long ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The median of the values (the mean of the middle two for an even count), sorting them.
double median(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Collects the CPU time per iteration of every run, by operation and side; prints the machine's
// description once and nothing per run.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        if (!m_contextShown) PrintBasicContext(&GetErrorStream(), context);
        m_contextShown = true;
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.benchmark_name();
            const std::size_t slash = name.rfind('/');
            if (slash == std::string::npos) continue;
            Pair& pair = m_pairs[name.substr(0, slash)];
            const std::string side = name.substr(slash + 1);
            const double nanoseconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            if (side == "korvanta") {
                pair.ours.push_back(nanoseconds);
            } else {
                pair.reference.push_back(nanoseconds);
                pair.referenceName = side;
            }
        }
    }

    // One line per pair: the median times of both sides and the median ratio with its spread.
    void printSummary(int rounds) {
        std::printf("\n%-38s %9s %13s %7s %14s  %s\n", "operation (ours / reference)", "ours ns", "reference ns",
                    "ratio", "min - max", "reference");
        for (auto& [operation, pair] : m_pairs) {
            const std::size_t runs = std::min(pair.ours.size(), pair.reference.size());
            if (runs == 0) continue;
            std::vector<double> ratios;
            for (std::size_t i = 0; i < runs; ++i) ratios.push_back(pair.ours[i] / pair.reference[i]);
            const double ratio = median(ratios);
            std::printf("%-38s %9.2f %13.2f %7.2f %6.2f - %5.2f  %s\n", operation.c_str(), median(pair.ours),
                        median(pair.reference), ratio, ratios.front(), ratios.back(), pair.referenceName.c_str());
        }
        std::printf("(medians over %d rounds of CPU time per iteration)\n", rounds);
    }

private:
    struct Pair {
        std::vector<double> ours, reference;  // one time per run, in the order run
        std::string referenceName;
    };
    std::map<std::string, Pair> m_pairs;
    bool m_contextShown = false;
};

}  // namespace

int main(int argc, char** argv) {
    int rounds = 25;
    bool minTimeGiven = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            rounds = std::max(1, std::atoi(argv[i] + 9));
            continue;
        }
        minTimeGiven = minTimeGiven || std::strncmp(argv[i], "--benchmark_min_time", 20) == 0;
        args.push_back(argv[i]);
    }
    char shortRuns[] = "--benchmark_min_time=0.04";
    if (!minTimeGiven) args.push_back(shortRuns);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    for (int round = 1; round <= rounds; ++round) {
        std::fprintf(stderr, "round %d of %d\n", round, rounds);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    reporter.printSummary(rounds);
    benchmark::Shutdown();
    return 0;
}
