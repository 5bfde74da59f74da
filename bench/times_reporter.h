// The console report of a benchmark run that also keeps each benchmark's time, so the program can
// set the figures beside each other after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench_support {

class TimesReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto& name = run.run_name;
            times[name.function_name + (name.args.empty() ? "" : "/" + name.args)] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The time of the benchmark of that name and arguments ("BM_Build/10"), in its unit; 0 when
    // it did not run.
    double time(const std::string& name) const {
        const auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> times;
};

// Runs the benchmarks the command line names, reporting into the reporter.
inline void runBenchmarks(int argc, char** argv, TimesReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

}   // namespace bench_support
