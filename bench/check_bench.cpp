// The check of a full declaration beside reading the same declaration from memory, in one
// run. The check runs after every change while the problems list is open, so it must stay
// well under a millisecond; reading the 1309 lines is its floor.
#include "cells/Fields.h"
#include "check/Check.h"
#include "declfile/Declaration.h"

#include <QBuffer>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Puts one character in each box, starting at the field's first, and stops at the shorter of the
// two: extra text is cut and spare boxes keep what they held. A space writes nothing, so "ИОГАНН
// ФРИДРИХ" leaves the seventh box untouched. The key must be one FindField knows, since its result
// is used unchecked.
void Put(Declaration& d, std::string_view key, const char* text) {
    const Field& f = *FindField(key);
    // Decoded before it is indexed: a Cyrillic letter is two bytes in UTF-8 but one QChar, so an
    // index here counts letters, as the boxes do.
    const QString t = QString::fromUtf8(text);
    const std::span<const int> boxes = f.Boxes();
    for (std::size_t i = 0; i < boxes.size() && i < std::size_t(t.size()); ++i)
        if (t[qsizetype(i)] != u' ')
            d.SetText(f.sheet, boxes[i], QString(t[qsizetype(i)]));
}

// Puts an X in the first box of each run that carries the option. An option the field does not
// have marks nothing and raises no error.
void Mark(Declaration& d, std::string_view key, std::string_view option) {
    const Field& f = *FindField(key);
    for (const FieldRun& run : f.Runs())
        if (run.option == option)
            d.SetText(f.sheet, run.first, QStringLiteral("X"));
}

// Every field a guest, a place of stay and an organisation as host can fill, filled.
Declaration FullDeclaration() {
    Declaration d;
    for (const auto& [key, text] : std::initializer_list<std::pair<std::string_view, const char*>>{
             {"surname", "ШМИДТ-ВАЙСЕНФЕЛЬС"},
             {"given_names", "ИОГАНН ФРИДРИХ"},
             {"citizenship", "ГЕРМАНИЯ"},
             {"birth_date", "29021988"},
             {"birth_country", "ГЕРМАНИЯ"},
             {"birth_place", "ГАМБУРГ"},
             {"id_type", "ПАСПОРТ"},
             {"id_series", "C01X"},
             {"id_number", "123456789"},
             {"id_issued", "01012015"},
             {"id_valid_until", "31122034"},
             {"stay_doc_series", "1234"},
             {"stay_doc_number", "987654321"},
             {"stay_doc_issued", "01052024"},
             {"stay_doc_valid_until", "31082024"},
             {"profession", "ИНЖЕНЕР"},
             {"qualification", "10"},
             {"entry_date", "01062024"},
             {"stay_until", "15072024"},
             {"representatives_1", "НЕТ"},
             {"stay_region", "МОСКОВСКАЯ ОБЛАСТЬ"},
             {"stay_district", "ОДИНЦОВСКИЙ"},
             {"stay_city", "ОДИНЦОВО"},
             {"stay_street", "МОЖАЙСКОЕ ШОССЕ"},
             {"stay_house", "12"},
             {"stay_block", "2"},
             {"stay_flat", "145"},
             {"stay_phone", "4951234567"},
             {"host_surname", "ПЕТРОВ"},
             {"host_given_names", "ПЁТР ПЕТРОВИЧ"},
             {"host_id_type", "ПАСПОРТ"},
             {"host_id_series", "4509"},
             {"host_id_number", "123456"},
             {"host_id_issued", "12032010"},
             {"host_id_valid_until", "12032030"},
             {"host_region", "МОСКВА"},
             {"host_city", "МОСКВА"},
             {"host_street", "ТВЕРСКАЯ"},
             {"host_house", "7"},
             {"host_flat", "12"},
             {"host_phone", "4957654321"},
             {"org_name", "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ ГОСТИНИЦА ОДИНЦОВО"},
             {"host_inn", "7707083893"},
             {"departure_date", "15072024"}})
        Put(d, key, text);
    Mark(d, "sex", "male");
    Mark(d, "stay_doc", "visa");
    Mark(d, "purpose", "work");
    Mark(d, "host_type", "organisation");
    // The tear-off part repeats other fields, so it is copied box by box from what the declaration
    // holds by now; this has to follow every Put and Mark above. A source field needs at least as
    // many boxes as its tear-off field.
    for (const Field& f : Fields())
        if (f.part == FieldPart::TearOff)
            for (std::size_t i = 0; i < f.Boxes().size(); ++i)
                d.SetText(f.sheet, f.Boxes()[i], d.Text(SourceField(f)->sheet, SourceField(f)->Boxes()[i]));
    return d;
}

void BM_CheckFullDeclaration(benchmark::State& state) {
    const Declaration declaration = FullDeclaration();
    // A fixed day keeps the result the same whenever the benchmark runs. It is the entry date
    // filled in above, and before the stay's end on 15 July 2024.
    const QDate today(2024, 6, 1);
    // One problem found would mean timing something other than the check of a valid form, so the
    // run stops here.
    if (!CheckDeclaration(declaration, today).empty()) {
        state.SkipWithError("the full declaration is not valid");
        return;
    }
    QByteArray bytes = EncodeDeclaration(declaration);
    // A new buffer for each read starts at the first byte again; the bytes were encoded once,
    // outside the timing.
    const auto read = [&] {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(ReadDeclaration(buffer));
    };
    double check = 0;
    double floor = 0;
    constexpr int kRounds = 20; // per iteration, so that a round's time is far above the clock's grain
    // Each iteration times a batch of checks, then a batch of reads, so a slow spell of the
    // machine tends to touch both sides of the ratio.
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kRounds; ++i)
            benchmark::DoNotOptimize(CheckDeclaration(declaration, today));
        const double c = std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        for (int i = 0; i < kRounds; ++i)
            read();
        floor += std::chrono::duration<double>(Clock::now() - start).count();
        check += c;
        // Only the check's time is reported, for a single check: a batch of 4 ms gives 200 µs.
        state.SetIterationTime(c / kRounds);
    }
    // 50 iterations of 20 rounds make 1000 checks, so 0.2 s in all shows as 200 µs. The ratio
    // needs no division, as both sums cover the same number of rounds.
    const double n = double(state.iterations()) * kRounds;
    state.counters["check_us"] = check * 1e6 / n;
    state.counters["read_us"] = floor * 1e6 / n;
    state.counters["ratio_to_read"] = check / floor;
}
BENCHMARK(BM_CheckFullDeclaration)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace
