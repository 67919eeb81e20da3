#pragma once
// Shared by the benchmarks of pages over the stand-in: a private data folder, the
// logged-in stand-in, and a reporter that keeps each case's time for ratios.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_site.h"
#include "service_manager.h"
#include "sim_control.h"

namespace userbench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const
    {
        for (const auto& entry : times) {
            if (entry.first == name || entry.first.rfind(name + "/", 0) == 0)
                return entry.second;
        }
        return 0.0;
    }
    // "baseline / ours": above 1 ours is faster.
    void Ratio(const char* ours, const char* baseline) const
    {
        const double a = Time(ours);
        const double b = Time(baseline);
        if (a > 0 && b > 0)
            std::printf("%-26s / %-26s = %.2f\n", baseline, ours, b / a);
    }
    std::map<std::string, double> times;
};

} // namespace userbench
