// brg-render --csv: 100 guests from a spreadsheet to .brg files, beside writing the same 100
// declarations, already in memory, through the same safe save, in the same run. The ratio is
// what reading, checking and placing the values costs on top of the writing.
#include "declfile/Declaration.h"
#include "files/SafeSave.h"
#include "import/GuestsCsv.h"
#include "RenderRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

namespace {

constexpr int kGuests = 100;

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QByteArray GuestsCsv() {
    QByteArray csv = "surname;given_names;citizenship;birth_date;sex;id_type;id_series;id_number;id_issued;"
                     "stay_doc;stay_doc_number;purpose;profession;entry_date;stay_until;stay_region;stay_city;"
                     "stay_street;stay_house;host_type;org_name;host_inn\r\n";
    for (int g = 0; g < kGuests; ++g)
        csv += QStringLiteral("Иванов%1;\"Иван Петрович\";Казахстан;%2.03.1985;М;Паспорт;AB;%3;01.02.2020;Виза;"
                              "12345;Туризм;Инженер;01.01.2026;%2.04.2026;Московская обл.;Химки;Ленина;5;"
                              "organisation;ООО Ромашка;7707083893\r\n")
                   .arg(g)
                   .arg(g % 28 + 1, 2, 10, QLatin1Char('0'))
                   .arg(1000000 + g)
                   .toUtf8();
    return csv;
}

void BM_Csv100GuestsToBrg(benchmark::State& state) {
    QTemporaryDir dir;
    const QString csvPath = dir.filePath(QStringLiteral("guests.csv"));
    QFile csvFile(csvPath);
    if (!csvFile.open(QIODevice::WriteOnly) || csvFile.write(GuestsCsv()) < 0)
        throw std::runtime_error("cannot write the CSV");
    csvFile.close();
    RenderOptions options;
    options.csv = csvPath;
    options.brgDir = dir.filePath(QStringLiteral("csv"));
    const GuestsImport list = ReadGuests(GuestsCsv(), {});
    const std::vector<Guest>& guests = list.guests;
    if (guests.size() != kGuests)
        throw std::runtime_error("the CSV has bad rows");
    const QString memoryDir = dir.filePath(QStringLiteral("memory"));
    const auto fromCsv = [&] {
        if (RunRender(options, [](const QString&) {}, 1) != kAllDone)
            throw std::runtime_error("brg-render --csv failed");
    };
    const auto fromMemory = [&] {
        QDir().mkpath(memoryDir);
        for (const Guest& guest : guests)
            SaveTextFile(QDir(memoryDir).filePath(guest.name + QStringLiteral(".brg")),
                         EncodeDeclaration(list.Texts(guest)));
    };
    const auto empty = [&] {
        QDir(options.brgDir).removeRecursively();
        QDir(memoryDir).removeRecursively();
    };
    fromCsv();
    fromMemory();
    double csv = 0;
    double memory = 0;
    double parse = 0;
    for (auto _ : state) {
        empty();
        const double c = Seconds(fromCsv);
        state.SetIterationTime(c);
        csv += c;
        memory += Seconds(fromMemory);
        parse += Seconds([&] { benchmark::DoNotOptimize(ReadGuests(GuestsCsv(), {})); });
    }
    const double n = double(state.iterations());
    state.counters["csv_ms"] = csv * 1000 / n;
    state.counters["memory_ms"] = memory * 1000 / n;
    state.counters["ratio_to_memory"] = csv / memory;
    // Reading the rows into declarations alone, without any file.
    state.counters["parse_ms"] = parse * 1000 / n;
}
BENCHMARK(BM_Csv100GuestsToBrg)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
