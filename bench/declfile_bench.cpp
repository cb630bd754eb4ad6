// Opening a declaration file beside the least any reader must do with it, in one run: read
// the bytes whole, cut them at each LF and make each cell's text (target: ratio <= 2). The
// line reader looks at every byte once more for the line rules, and at the file once more
// for a NUL; a buffer taken afresh for each refill or a line built a byte at a time shows.
#include "CheckFixtures.h"
#include "declfile/CodePage.h"
#include "declfile/Declaration.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

Declaration CutAtLineEnds(const QByteArray& bytes) {
    Declaration d;
    QByteArrayView rest(bytes);
    for (int n = 1; n <= kDeclarationLines && !rest.isEmpty(); ++n) {
        const qsizetype lf = rest.indexOf('\n');
        const QByteArrayView line = lf < 0 ? rest : rest.first(lf);
        d.SetLine(n, FromCodePage(line.endsWith('\r') ? line.chopped(1) : line));
        rest = lf < 0 ? QByteArrayView() : rest.sliced(lf + 1);
    }
    return d;
}

void BM_OpenDeclarationFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guest.brg"));
    const Declaration declaration = ValidDeclaration();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(EncodeDeclaration(declaration)) < 0) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    const auto timed = [](auto&& work) {
        const auto start = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    constexpr int kRounds = 20; // per iteration, so that a round's time is far above the clock's grain
    double read = 0;
    double floor = 0;
    for (auto _ : state) {
        const double r = timed([&] {
            for (int i = 0; i < kRounds; ++i) {
                QFile f(path);
                f.open(QIODevice::ReadOnly);
                benchmark::DoNotOptimize(ReadDeclaration(f));
            }
        });
        floor += timed([&] {
            for (int i = 0; i < kRounds; ++i) {
                QFile f(path);
                f.open(QIODevice::ReadOnly);
                benchmark::DoNotOptimize(CutAtLineEnds(f.readAll()));
            }
        });
        read += r;
        state.SetIterationTime(r / kRounds);
    }
    const double n = double(state.iterations()) * kRounds;
    state.counters["read_us"] = read * 1e6 / n;
    state.counters["floor_us"] = floor * 1e6 / n;
    state.counters["ratio_to_floor"] = read / floor;
}
BENCHMARK(BM_OpenDeclarationFile)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

} // namespace
