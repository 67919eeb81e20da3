#pragma once
// A console reporter that keeps each benchmark's time (the median of its
// repetitions, or its single run) by function name, to print ratios at the end.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")) {
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
                cpuTimes[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // "what  first / second = ratio", nothing when either is missing.
    void PrintRatio(const char* what, const char* first, const char* second) const
    {
        const auto a = times.find(first);
        const auto b = times.find(second);
        if (a != times.end() && b != times.end() && b->second > 0)
            std::printf("%-58s %s / %s = %.2f\n", what, first, second, a->second / b->second);
    }
    // The same with CPU time.
    void PrintCpuRatio(const char* what, const char* first, const char* second) const
    {
        const auto a = cpuTimes.find(first);
        const auto b = cpuTimes.find(second);
        if (a != cpuTimes.end() && b != cpuTimes.end() && b->second > 0)
            std::printf("%-58s %s / %s = %.2f (CPU)\n", what, first, second, a->second / b->second);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> cpuTimes;
};
