// Reading a passport's zone from text beside copying the same text, in one run. A reader
// types the zone into the dialog line by line, which reads it again after each key, so a
// reading must stay far below a key's time; a copy of the text (normalising the case) is its
// floor.
#include "passport/Mrz.h"
#include "passport/Transliteration.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void BM_ReadMrz(benchmark::State& state) {
    const QString text = QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<\n"
                                        "L898902C36UTO7408122F1204159ZE184226B<<<<<10");
    const QDate today(2024, 6, 1);
    if (!ReadMrz(text, today).Accepted()) {
        state.SkipWithError("the specimen is refused");
        return;
    }
    double read = 0;
    double floor = 0;
    constexpr int kRounds = 200; // per iteration, so that a round's time is far above the clock's grain
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kRounds; ++i) {
            const MrzZone z = ReadMrz(text, today);
            benchmark::DoNotOptimize(ToRussianLetters(z.surname));
        }
        const double r = std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        for (int i = 0; i < kRounds; ++i)
            benchmark::DoNotOptimize(QString(text).toUpper());
        floor += std::chrono::duration<double>(Clock::now() - start).count();
        read += r;
        state.SetIterationTime(r / kRounds);
    }
    const double n = double(state.iterations()) * kRounds;
    state.counters["read_us"] = read * 1e6 / n;
    state.counters["copy_us"] = floor * 1e6 / n;
    state.counters["ratio_to_copy"] = read / floor;
}
BENCHMARK(BM_ReadMrz)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace
