// Reading a passport's zone from a 300 dpi scan of an A5 page beside Tesseract reading the
// zone's band alone (cropped from the same scan, one call), in one run. Finding the zone,
// straightening it and telling fillers from letters should cost little beside the
// recognition itself: the ratio is meant to stay within 2.
#include "MrzPicture.h"
#include "passport/MrzScan.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <tesseract/baseapi.h>

namespace {

using Clock = std::chrono::steady_clock;

// Tesseract as the reader sets it up, on a picture of the zone alone.
QString TesseractOnBand(const QImage& band) {
    tesseract::TessBaseAPI api;
    const std::vector<std::string> names{"load_system_dawg", "load_freq_dawg", "debug_file"};
    const std::vector<std::string> values{"0", "0", "/dev/null"};
    if (api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) != 0)
        return {};
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    api.SetVariable("tessedit_char_whitelist", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<");
    api.SetImage(band.constBits(), band.width(), band.height(), 1, int(band.bytesPerLine()));
    api.SetSourceResolution(300);
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    return text ? QString::fromUtf8(text.get()) : QString();
}

void BM_ReadMrzImage(benchmark::State& state) {
    const QStringList zone{QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
                           QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")};
    MrzPictureOptions a5;
    a5.degrees = 1.0;
    a5.widthMm = 148;
    a5.heightMm = 210;
    const QImage scan = DrawMrzPicture(zone, a5);
    const QDate today(2024, 6, 1);
    const MrzZone first = ReadMrzImage(scan, today);
    if (!first.Accepted() || first.lines != zone) {
        state.SkipWithError("the drawn zone is not read");
        return;
    }
    // The zone's band as drawn: its lines at the page's foot, a few millimetres around them.
    const double mm = a5.dpi / 25.4;
    const QRect bandRect(int(4 * mm), int((4 + a5.heightMm - 5 - 4.23 * 2 - 4) * mm), int((44 * 2.54 + 6) * mm), int(16 * mm));
    const QImage band = scan.copy(bandRect).convertToFormat(QImage::Format_Grayscale8);
    double read = 0;
    double floor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(ReadMrzImage(scan, today));
        const double r = std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        benchmark::DoNotOptimize(TesseractOnBand(band));
        floor += std::chrono::duration<double>(Clock::now() - start).count();
        read += r;
        state.SetIterationTime(r);
    }
    const double n = double(state.iterations());
    state.counters["read_ms"] = read * 1000 / n;
    state.counters["band_ms"] = floor * 1000 / n;
    state.counters["ratio_to_band"] = read / floor;
}
BENCHMARK(BM_ReadMrzImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
