// A console reporter that also keeps each benchmark's least CPU time per
// iteration, from which a benchmark's own reporter prints its ratios. With
// --benchmark_report_aggregates_only the runs come as aggregates alone:
// their medians count then.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class LeastTimes : public benchmark::ConsoleReporter {
 public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const bool counted =
                run.run_type == Run::RT_Iteration ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median");
            if (!counted || run.error_occurred || run.iterations == 0) {
                continue;
            }
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            auto found = least_.find(run.run_name.str());
            if (found == least_.end() || seconds < found->second) {
                least_[run.run_name.str()] = seconds;
            }
        }
    }

 protected:
    // The least time of the benchmark of that name, or 0 where it did not run.
    double find(const std::string& name) const {
        const auto found = least_.find(name);
        return found == least_.end() ? 0.0 : found->second;
    }

 private:
    std::map<std::string, double> least_;
};

// Runs the benchmarks the command line asks for, reporting them to reporter, which prints
// their table and then its ratios; gives main's exit status.
inline int runBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
