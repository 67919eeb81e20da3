#pragma once
// What the page-against-baseline benchmarks print: CPU time, wall time, peak
// memory over the start and the longest stall a 16 ms timer sees while the
// event loop runs a piece of work, and the ratios of two such figures.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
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

// Runs `start` under the event loop until `done`; samples stalls and memory.
inline Figures Measure(const std::function<void()>& start, const std::function<bool()>& done)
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
    start();
    // The loop sleeps between events; the check runs at least once after the
    // start, so a start that blocked is seen as a stall.
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    check.start(20);
    loop.exec();
    probe.stop();
    f.cpu = benchutil::CpuSeconds() - cpu0;
    f.wall = wall.elapsed() / 1000.0;
    return f;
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
