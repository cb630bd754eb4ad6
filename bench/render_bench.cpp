// brg-render on a batch: 100 full forms drawn to bitmaps on both cores, beside copying
// their scans as many times, also on both cores, in the same run (target: ratio <= 1.5).
// Both write into empty folders, as a new batch does; the folders are emptied between runs,
// outside the timing.
#include "cells/Layout.h"
#include "RenderRun.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr int kForms = 100;
constexpr int kThreads = 2;

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `work(i)` for i in [0, count) on kThreads threads, each taking every kThreads-th.
void OnBothCores(int count, const std::function<void(int)>& work) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = t; i < count; i += kThreads)
                work(i);
        });
    for (std::thread& thread : threads)
        thread.join();
}

// kForms declarations with a letter or digit in every cell, each form different.
struct Batch {
    QTemporaryDir dir;
    RenderOptions options;

    Batch() {
        for (const char* name : {"1.bmp", "2.bmp"})
            QFile::copy(QDir(SCAN_DIR).filePath(name), dir.filePath(name));
        const QString letters = QString::fromUtf8("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯ0123456789");
        QStringEncoder cp1251("windows-1251");
        for (int f = 0; f < kForms; ++f) {
            QString text;
            for (int line = 0; line < kSheet1Cells + kSheet2Cells; ++line)
                text += letters[(line + f) % letters.size()] + QStringLiteral("\r\n");
            const QString path = dir.filePath(QStringLiteral("guest%1.brg").arg(f));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(cp1251.encode(text));
            options.inputs << path;
        }
        options.bitmapsDir = dir.filePath("out");
        options.scansDir = dir.path();
    }

    void EmptyOutputs() const {
        for (const char* folder : {"out", "copies"}) {
            QDir(dir.filePath(folder)).removeRecursively();
            QDir().mkpath(dir.filePath(folder));
        }
    }

    void Render() const {
        if (RunRender(
                options, [](const QString&) {}, kThreads) != kAllDone)
            throw std::runtime_error("brg-render failed");
    }

    // `synced`: each copy forced to disk before it counts, as every file the program writes is.
    void CopyScans(bool synced = false) const {
        OnBothCores(kForms, [&](int f) {
            for (const char* sheet : {"1", "2"}) {
                const QString target =
                    dir.filePath(QStringLiteral("copies/guest%1_%2.bmp").arg(f).arg(sheet));
                QFile::remove(target);
                QFile::copy(dir.filePath(QStringLiteral("%1.bmp").arg(sheet)), target);
                if (synced) {
                    QFile copied(target);
                    if (copied.open(QIODevice::ReadWrite))
                        ::fsync(copied.handle());
                }
            }
        });
    }
};

void BM_Render100FormsToBitmaps(benchmark::State& state) {
    Batch batch;
    // A first round outside the timing: caches warm, fonts loaded.
    batch.EmptyOutputs();
    batch.Render();
    batch.CopyScans();
    double render = 0;
    double copy = 0;
    double syncedCopy = 0;
    for (auto _ : state) {
        batch.EmptyOutputs();
        const double r = Seconds([&] { batch.Render(); });
        state.SetIterationTime(r);
        render += r;
        copy += Seconds([&] { batch.CopyScans(); });
        syncedCopy += Seconds([&] { batch.CopyScans(true); });
    }
    const double n = double(state.iterations());
    state.counters["render_ms"] = render * 1000 / n;
    state.counters["copy_ms"] = copy * 1000 / n;
    state.counters["ratio_to_copy"] = render / copy;
    // Every file is forced to disk before it replaces an earlier one, so the copies that
    // are forced to disk too are the fair floor.
    state.counters["synced_copy_ms"] = syncedCopy * 1000 / n;
    state.counters["ratio_to_synced_copy"] = render / syncedCopy;
    state.counters["forms_per_s"] = kForms * n / render;
}
BENCHMARK(BM_Render100FormsToBitmaps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
