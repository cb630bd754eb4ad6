// 1,000 guests read from an .xlsx file, beside the same rows as a CSV in the same run: the
// ratio is what the zip and the XML cost on top of the rows. Target: at most 2.
#include "SheetFixtures.h"
#include "import/GuestsCsv.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <stdexcept>

namespace {

constexpr int kGuests = 1000;

// The thread's own processor time: on a machine shared with other work, wall time says more
// about the neighbours than about the reader.
double Seconds(const std::function<void()>& work) {
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) * 1e-9;
}

std::vector<QStringList> GuestRows() {
    std::vector<QStringList> rows{{"surname", "given_names", "citizenship", "birth_date", "sex", "id_type", "id_series",
                                   "id_number", "id_issued", "stay_doc", "stay_doc_number", "purpose", "profession",
                                   "entry_date", "stay_until", "stay_region", "stay_city", "stay_street", "stay_house",
                                   "host_type", "org_name", "host_inn"}};
    for (int g = 0; g < kGuests; ++g)
        rows.push_back({QStringLiteral("Иванов%1").arg(g), QStringLiteral("Иван Петрович"), QStringLiteral("Казахстан"),
                        QStringLiteral("%1.03.85").arg(g % 28 + 1, 2, 10, QLatin1Char('0')), QStringLiteral("М"),
                        QStringLiteral("Паспорт"), "AB", QString::number(1000000 + g), "01.02.2020", QStringLiteral("Виза"),
                        "12345", QStringLiteral("туризм"), QStringLiteral("Инженер"), "01.01.2026", "01.04.2026",
                        QStringLiteral("Московская обл."), QStringLiteral("Химки"), QStringLiteral("Ленина"), "5",
                        "organisation", QStringLiteral("ООО Ромашка"), "7707083893"});
    return rows;
}

void BM_Xlsx1000GuestsAgainstCsv(benchmark::State& state) {
    const std::vector<QStringList> rows = GuestRows();
    const QByteArray xlsx = fixtures::XlsxOfRows(rows);
    const QByteArray csv = fixtures::CsvOfRows(rows);
    const QDate today(2026, 12, 17);
    if (ReadGuests(xlsx, {}, today).guests.size() != kGuests || ReadGuests(csv, {}, today).guests.size() != kGuests)
        throw std::runtime_error("the rows are not all guests");
    double fromXlsx = 0;
    double fromCsv = 0;
    bool xlsxFirst = true;
    for (auto _ : state) {
        // Taking turns to go first, so that neither always finds the memory the other freed.
        double x = 0;
        const auto runXlsx = [&] { x = Seconds([&] { benchmark::DoNotOptimize(ReadGuests(xlsx, {}, today)); }); };
        const auto runCsv = [&] { fromCsv += Seconds([&] { benchmark::DoNotOptimize(ReadGuests(csv, {}, today)); }); };
        if (xlsxFirst) {
            runXlsx();
            runCsv();
        } else {
            runCsv();
            runXlsx();
        }
        xlsxFirst = !xlsxFirst;
        state.SetIterationTime(x);
        fromXlsx += x;
    }
    const double n = double(state.iterations());
    state.counters["xlsx_ms"] = fromXlsx * 1000 / n;
    state.counters["csv_ms"] = fromCsv * 1000 / n;
    state.counters["ratio_to_csv"] = fromXlsx / fromCsv;
    state.counters["target_ratio"] = 2;
}
BENCHMARK(BM_Xlsx1000GuestsAgainstCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
