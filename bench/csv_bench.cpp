// brg-render --csv: 100 guests from a spreadsheet to .brg files, beside writing the same 100
// declarations, already in memory, through the same safe save, in the same run. The ratio is
// what reading, checking and placing the values costs on top of the writing.
#include "declfile/Declaration.h"
#include "files/SafeSave.h"
#include "import/GuestsCsv.h"
#include "RenderRun.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <stdexcept>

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

// An HR program's export of 1,000 workers: two title rows above the header, the name in
// three columns (surname, first name, patronymic), a series and number in one, long words
// for the sex, the document and the purpose, a footer below; beside the same guests as a
// plain CSV of the form's keys, in the same run. What finding the header, joining the names
// and reading the long words cost on top of a plain list (target: at most 2).
constexpr int kWorkers = 1000;

QByteArray HrExport() {
    QByteArray csv = QStringLiteral("ООО \"Стройка\";;;;;;;;;;\r\nСписок иностранных работников на 15.12.2026;;;;;;;;;;\r\n"
                                    "Табельный №;Фамилия;Имя;Отчество;Дата рождения;Пол;Гражданство;Вид документа;"
                                    "Серия и номер;Дата въезда;Цель въезда\r\n")
                         .toUtf8();
    for (int g = 0; g < kWorkers; ++g)
        csv += QStringLiteral("%1;Рахимов%1;Фарход;Алиевич;%2.03.1985;Мужской;UZB;Национальный паспорт;FA%3;"
                              "01.12.2026;Трудовая деятельность\r\n")
                   .arg(g)
                   .arg(g % 28 + 1, 2, 10, QLatin1Char('0'))
                   .arg(1000000 + g)
                   .toUtf8();
    return csv + ";;;;;;;;;;\r\nОтветственный: Петрова А.А.;;;;;;;;;;\r\n";
}

QByteArray PlainList() {
    QByteArray csv = "surname;given_names;birth_date;sex;citizenship;id_type;id_series;id_number;entry_date;purpose\r\n";
    for (int g = 0; g < kWorkers; ++g)
        csv += QStringLiteral("Рахимов%1;Фарход Алиевич;%2.03.1985;М;Узбекистан;Паспорт;FA;%3;01.12.2026;работа\r\n")
                   .arg(g)
                   .arg(g % 28 + 1, 2, 10, QLatin1Char('0'))
                   .arg(1000000 + g)
                   .toUtf8();
    return csv;
}

// The import's whole work: the list read and every guest's declaration made.
void Import(const QByteArray& list) {
    const GuestsImport in = ReadGuests(list, {}, QDate(2026, 12, 17));
    if (in.guests.size() != kWorkers)
        throw std::runtime_error("the list has bad rows");
    for (const Guest& guest : in.guests)
        benchmark::DoNotOptimize(in.Texts(guest));
}

void BM_HrExport1000AgainstAPlainList(benchmark::State& state) {
    const QByteArray hr = HrExport();
    const QByteArray plain = PlainList();
    // The two lists must give the same forms, or the ratio compares different work.
    const GuestsImport a = ReadGuests(hr, {}, QDate(2026, 12, 17));
    const GuestsImport b = ReadGuests(plain, {}, QDate(2026, 12, 17));
    if (a.guests.size() != kWorkers || b.guests.size() != kWorkers || a.Texts(a.guests[7]) != b.Texts(b.guests[7]))
        throw std::runtime_error("the HR export and the plain list differ");
    double hrSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const double h = Seconds([&] { Import(hr); });
        state.SetIterationTime(h);
        hrSeconds += h;
        plainSeconds += Seconds([&] { Import(plain); });
    }
    const double n = double(state.iterations());
    state.counters["hr_ms"] = hrSeconds * 1000 / n;
    state.counters["plain_ms"] = plainSeconds * 1000 / n;
    state.counters["ratio_to_plain"] = hrSeconds / plainSeconds;
}
BENCHMARK(BM_HrExport1000AgainstAPlainList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
