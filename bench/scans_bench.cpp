// A folder without scans: the output commands draw each scan from the program's artwork.
// Drawing a scan beside reading the build's file of it in the same run (target: at most
// 0.5 s a sheet on this machine, so a Save as bitmap from the home folder still answers
// within a second or so).
#include "assets/Scans.h"
#include "output/Render.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

namespace {

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadScanFromEmptyFolder(benchmark::State& state) {
    QTemporaryDir empty;
    bmp::Image scan;
    double drawn = 0;
    double read = 0;
    int sheet = 1;
    for (auto _ : state) {
        const double s = Seconds([&] { LoadSheetScan(scan, sheet, empty.path()); });
        state.SetIterationTime(s);
        drawn += s;
        read += Seconds([&] { LoadSheetScan(scan, sheet, QStringLiteral(SCAN_DIR)); });
        sheet = 3 - sheet;
    }
    const double n = double(state.iterations());
    state.counters["drawn_ms"] = drawn * 1000 / n;
    state.counters["read_file_ms"] = read * 1000 / n;
    state.counters["ratio_to_read"] = drawn / read;
}
BENCHMARK(BM_LoadScanFromEmptyFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
