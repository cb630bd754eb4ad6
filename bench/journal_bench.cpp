// The guest journal at 10,000 rows, each figure beside a floor measured in the same run.
// Targets: a recorded save adds at most 2 ms to the save (record_us; ratio to the save
// itself); a 3-letter search takes under 10 ms (ratio to scanning the same folded texts in
// memory); opening Guests… takes under 100 ms (ratio to reading the journal's bytes once).
#include "CheckFixtures.h"
#include "declfile/Declaration.h"
#include "files/SafeSave.h"
#include "journal/GuestsDialog.h"
#include "journal/GuestsModel.h"
#include "journal/Deadline.h"
#include "journal/Journal.h"
#include "platform/Ui.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRows = 10000;

// Gives the seconds one call takes, the unit SetIterationTime expects. The steady clock never goes
// back, so a change of the system time cannot spoil a figure.
template <typename Work>
double Timed(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Surnames from a few syllables, so that a 3-letter search finds some rows but not all.
QList<std::pair<QString, GuestEntry>> Rows() {
    static const QStringList syllables = {QString::fromUtf8("ИВА"), QString::fromUtf8("НОВ"),
                                          QString::fromUtf8("ПЕТ"), QString::fromUtf8("РОВ"),
                                          QString::fromUtf8("СМИ"), QString::fromUtf8("ЛЕН"),
                                          QString::fromUtf8("КОВ"), QString::fromUtf8("ЁЛК")};
    QList<std::pair<QString, GuestEntry>> rows;
    for (int i = 0; i < kRows; ++i) {
        GuestEntry e;
        // The three indexes count in base 8, giving 512 different surnames that come round about
        // 20 times each. Row 10 takes syllables 2, 1 and 0: ПЕТ, НОВ, ИВА. Nothing is random, so
        // each call of Rows gives the same texts.
        e.surname = syllables[i % 8] + syllables[(i / 8) % 8] + syllables[(i / 64) % 8];
        e.givenNames = syllables[(i / 3) % 8] + syllables[(i / 5) % 8];
        e.citizenship = QString::fromUtf8("УЗБЕКИСТАН");
        e.idNumber = QString::number(1000000 + i);
        e.birthDate = QStringLiteral("01.02.1990");
        // Arrivals spread over two years, some given by a list, the rest the default.
        if (i % 3 == 0)
            e.arrival = QDate(2025, 1, 1).addDays((i * 7919) % 730);
        // 104729 and 730 share no factor, so every day of the two years is used; row 1 falls 339
        // days on, on 6 December 2025. The product is worked out in int and would overflow with
        // kRows above 20,506.
        e.entryDate = QDate(2025, 1, 1).addDays((i * 104729) % 730).toString(QStringLiteral("dd.MM.yyyy"));
        rows.append({QStringLiteral("/guests/%1.brg").arg(i), e});
    }
    return rows;
}

// A journal of kRows guests in a temporary folder that goes when this object does. dir must stay
// declared before path, whose initialiser uses it. The benchmarks declare their Journal after the
// Filled, so it is closed before the folder is removed.
struct Filled {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("journal.sqlite"));
    Filled() {
        Journal journal(path);
        journal.RecordMany(Rows(), JournalEvent::Saved);
    }
};

// Answers every question with a refusal or a cancel, so that a dialog opened in a benchmark never
// waits for a person.
class NoUi final : public Ui {
  public:
    std::optional<QString> ChooseFile(QWidget*, const FileRequest&) override { return std::nullopt; }
    bool ChoosePrinter(QWidget*, QPrinter&, PrintOptions&, const QString&) override { return false; }
    void ShowMessage(QWidget*, const QString&, const QString&, MsgIcon) override {}
    SaveAnswer AskSaveChanges(QWidget*) override { return SaveAnswer::Cancel; }
    bool AskOverwrite(QWidget*, const QString&) override { return false; }
    bool AskRestore(QWidget*, const QString&) override { return false; }
    bool AskDeleteRows(QWidget*, int) override { return false; }
};

// Times the save and the record apart in each round, but hands only the record to the library as
// the iteration's time; the save serves as the yardstick for the ratio.
void BM_JournalRecordSave(benchmark::State& state) {
    Filled filled;
    Journal journal(filled.path);
    const Declaration declaration = ValidDeclaration();
    const QString brg = filled.dir.filePath(QStringLiteral("guest.brg"));
    double record = 0, save = 0;
    int n = 0;
    for (auto _ : state) {
        save += Timed([&] { SaveTextFile(brg, EncodeDeclaration(declaration)); });
        // n gives each round a path the journal has not met, so a record is always a new guest;
        // over 200 rounds the journal grows by 200 rows.
        const double r = Timed([&] {
            journal.Record(QStringLiteral("/guests/new-%1.brg").arg(n++), EntryOf(declaration), JournalEvent::Saved);
        });
        record += r;
        state.SetIterationTime(r);
    }
    const double count = double(state.iterations());
    state.counters["record_us"] = record * 1e6 / count;
    state.counters["save_us"] = save * 1e6 / count;
    // A ratio of the two totals, so one unusually slow round weighs less than it would in a mean
    // of ratios.
    state.counters["ratio_to_save"] = record / save;
}
BENCHMARK(BM_JournalRecordSave)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_JournalSearch3Letters(benchmark::State& state) {
    Filled filled;
    Journal journal(filled.path);
    QStringList folded;
    // Folded before the loop, so the floor pays only for folding the typed letters and scanning
    // the texts.
    for (const auto& [file, entry] : Rows())
        folded << SearchText(entry);
    const QString typed = QString::fromUtf8("пет");
    double search = 0, floor = 0;
    int found = 0;
    // What the dialog does for each letter typed: the search run and the rows the view
    // shows first fetched.
    TGuestsModel model(journal, QDate::currentDate());
    for (auto _ : state) {
        const double s = Timed([&] {
            model.Search(typed);
            found = model.rowCount();
        });
        floor += Timed([&] {
            int inMemory = 0;
            const QString needle = FoldForSearch(typed);
            for (const QString& text : folded)
                inMemory += text.contains(needle);
            // Keeps the compiler from dropping a scan whose count nobody else reads.
            benchmark::DoNotOptimize(inMemory);
        });
        search += s;
        state.SetIterationTime(s);
    }
    const double count = double(state.iterations());
    state.counters["fetched"] = found;
    state.counters["search_us"] = search * 1e6 / count;
    state.counters["floor_us"] = floor * 1e6 / count;
    state.counters["ratio_to_floor"] = search / floor;
}
BENCHMARK(BM_JournalSearch3Letters)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

// Opens everything afresh in each round. The total is the journal's own opening plus the dialog's
// building, its first cell and its closing, as the dialog dies inside the timed call.
void BM_JournalOpenGuests(benchmark::State& state) {
    Filled filled;
    NoUi ui;
    double open = 0, floor = 0, opening = 0;
    for (auto _ : state) {
        // The optional lets the journal be built inside one timed call and still live for the
        // next. It is destroyed at the end of the round, outside both timings.
        std::optional<Journal> journal;
        const double j = Timed([&] { journal.emplace(filled.path); });
        const double o = j + Timed([&] {
            TGuestsDialog dialog(*journal, ui, nullptr);
            benchmark::DoNotOptimize(dialog.Model->data(dialog.Model->index(0, 0)));
        });
        opening += j;
        floor += Timed([&] {
            // The least any opening that reads the whole journal would cost: one plain read of its
            // bytes.
            QFile file(filled.path);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        });
        open += o;
        state.SetIterationTime(o);
    }
    const double count = double(state.iterations());
    state.counters["open_ms"] = open * 1e3 / count;
    state.counters["journal_ms"] = opening * 1e3 / count;
    state.counters["floor_ms"] = floor * 1e3 / count;
    state.counters["ratio_to_floor"] = open / floor;
}
BENCHMARK(BM_JournalOpenGuests)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Compares a whole sort by arrival with one search. The search has a model of its own, because
// running it on the sorted one would change the rows under the proxy.
void BM_JournalSortByArrival(benchmark::State& state) {
    Filled filled;
    Journal journal(filled.path);
    TGuestsModel all(journal, QDate::currentDate());
    all.Search(QString());
    TGuestsProxy shown(&all);
    TGuestsModel searched(journal, QDate::currentDate());
    const QString typed = QString::fromUtf8("пет");
    double sort = 0, floor = 0;
    bool ascending = true;
    for (auto _ : state) {
        // Each click on the header sorts the other way: a whole sort every time.
        const double s = Timed([&] { shown.sort(TGuestsModel::Arrival, ascending ? Qt::AscendingOrder : Qt::DescendingOrder); });
        ascending = !ascending;
        floor += Timed([&] { searched.Search(typed); });
        // Reads the first cell after each sort, outside the timing.
        benchmark::DoNotOptimize(shown.index(0, 0).data());
        sort += s;
        state.SetIterationTime(s);
    }
    const double count = double(state.iterations());
    // Shows how many rows the sort really had, without which its time says little.
    state.counters["rows"] = all.rowCount();
    state.counters["sort_ms"] = sort * 1e3 / count;
    state.counters["search_ms"] = floor * 1e3 / count;
    state.counters["ratio_to_search"] = sort / floor;
}
BENCHMARK(BM_JournalSortByArrival)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DueDates10000Rows(benchmark::State& state) {
    QStringList arrivals;
    for (int i = 0; i < kRows; ++i)
        arrivals << QDate(2025, 1, 1).addDays((i * 7919) % 730).toString(Qt::ISODate);
    DeadlineRule rule{kOtherHostDays, {{QDate(2026, 3, 9)}, {QDate(2026, 11, 1)}}};
    // A fixed day rather than the current one, so the same rows are overdue in every run.
    const QDate today(2026, 6, 1);
    double due = 0, floor = 0;
    for (auto _ : state) {
        // What the count at start and the Due column read for each row: its arrival.
        std::vector<QDate> days;
        // Room is made before the clock starts, so the floor measures the parsing of dates and not
        // the growing of the vector.
        days.reserve(arrivals.size());
        floor += Timed([&] {
            for (const QString& a : arrivals)
                days.push_back(QDate::fromString(a, Qt::ISODate));
        });
        int overdue = 0;
        // Works on dates already parsed, so the rule's cost is apart from the reading it is
        // compared with.
        const double d = Timed([&] {
            for (const QDate& day : days)
                overdue += IsOverdue(day, rule.days, today, rule.calendar);
        });
        benchmark::DoNotOptimize(overdue);
        due += d;
        state.SetIterationTime(d);
    }
    const double count = double(state.iterations());
    state.counters["due_ms"] = due * 1e3 / count;
    state.counters["read_ms"] = floor * 1e3 / count;
    state.counters["ratio_to_read"] = due / floor;
}
BENCHMARK(BM_DueDates10000Rows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
