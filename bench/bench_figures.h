#pragma once
// What the page-against-baseline benchmarks print: CPU time, wall time, peak
// memory over the start and the longest stall a 16 ms timer sees while the
// event loop runs a piece of work, and the ratios of two such figures.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "bench_util.h"

namespace benchfig {

struct Figures {
    double cpu = 0;
    double wall = 0;
    long peakKb = 0;
    qint64 stallMs = 0;
    // Phases add up: times summed, peaks kept.
    void Add(const Figures& f)
    {
        cpu += f.cpu;
        wall += f.wall;
        peakKb = qMax(peakKb, f.peakKb);
        stallMs = qMax(stallMs, f.stallMs);
    }
};

inline long RssKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

// Runs the steps one after the other from the event loop (each a stall of its
// own when it blocks) until `done`; samples memory and the loop's stalls.
inline Figures MeasureSteps(const QList<std::function<void()>>& steps, const std::function<bool()>& done = [] { return true; })
{
    Figures f;
    const long baseKb = RssKb();
    QElapsedTimer wall;
    QElapsedTimer tick;
    QTimer probe;
    probe.setInterval(16);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        f.stallMs = qMax(f.stallMs, tick.restart() - 16);
        f.peakKb = qMax(f.peakKb, RssKb() - baseKb);
    });
    const double cpu0 = benchutil::CpuSeconds();
    wall.start();
    tick.start();
    probe.start();
    QEventLoop loop;
    int next = 0;
    QTimer runner;
    QObject::connect(&runner, &QTimer::timeout, [&] {
        if (next < steps.size()) {
            steps.at(next++)();
            f.stallMs = qMax(f.stallMs, tick.restart() - 16);
        } else if (done()) {
            loop.quit();
        }
    });
    runner.start(20);
    loop.exec();
    probe.stop();
    f.peakKb = qMax(f.peakKb, RssKb() - baseKb);
    f.cpu = benchutil::CpuSeconds() - cpu0;
    f.wall = wall.elapsed() / 1000.0;
    return f;
}

// One piece of work started from the loop, then the loop runs until `done`.
inline Figures Measure(const std::function<void()>& start, const std::function<bool()>& done)
{
    return MeasureSteps({ start }, done);
}

inline void Print(const char* what, const Figures& page, const Figures& base)
{
    std::printf("%s\n  page:     cpu %.2f s, wall %.2f s, peak +%ld KiB, longest stall %lld ms\n"
                "  baseline: cpu %.2f s, wall %.2f s, peak +%ld KiB, longest stall %lld ms\n"
                "  ratio page/baseline: cpu %.2f, wall %.2f, peak memory %.2f\n",
        what, page.cpu, page.wall, page.peakKb, static_cast<long long>(page.stallMs), base.cpu, base.wall,
        base.peakKb, static_cast<long long>(base.stallMs), base.cpu > 0 ? page.cpu / base.cpu : 0.0,
        base.wall > 0 ? page.wall / base.wall : 0.0, base.peakKb > 0 ? double(page.peakKb) / double(base.peakKb) : 0.0);
    std::fflush(stdout);
}

} // namespace benchfig
