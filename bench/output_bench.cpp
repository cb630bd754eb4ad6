// The output commands against their floors, measured in the same run:
// Save as bitmap of a full form beside copying the two scan files (target: ratio <= 2),
// and printing sheet 1 to a PDF file beside drawing the same rendered sheet, already in
// the 24-bit layout, onto the same kind of printer (target: ratio <= 1.2).
#include "Unit1.h"
#include "output/Pages.h"
#include "ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Resident memory in KiB from /proc/self/status ("VmRSS" now, "VmHWM" the peak).
qint64 StatusKiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').at(0).toLongLong();
    return -1;
}

// How far above the resident memory before it the peak rises while `work` runs, in MiB.
double PeakAboveIdleMiB(const std::function<void()>& work) {
    QFile clear("/proc/self/clear_refs");
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const qint64 idle = StatusKiB("VmRSS:");
    work();
    return double(StatusKiB("VmHWM:") - idle) / 1024.0;
}

// A window with every cell of both sheets holding a letter, reading the built scans.
struct FullForm {
    QTemporaryDir start;
    QTemporaryDir out;
    ScriptedUi ui;
    TForm1 form{ui};

    FullForm() {
        for (const char* name : {"1.bmp", "2.bmp"})
            QFile::copy(QDir(SCAN_DIR).filePath(name), start.filePath(name));
        form.StartDir = start.path();
        const QString letters = QString::fromUtf8("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯ0123456789");
        // Through the document: what a line edit shows is not what the outputs read.
        Declaration full;
        for (int sheet : {1, 2})
            for (int i = 1; i <= CellCount(sheet); ++i)
                full.SetText(sheet, i, letters[i % letters.size()]);
        form.Document.Assign(full);
    }
};

void SaveAsBitmap(FullForm& f) {
    f.ui.QueueFile(f.out.filePath("form"));
    f.form.Saveasbitmap1Click(nullptr);
}

void CopyScans(FullForm& f) {
    for (const char* name : {"1.bmp", "2.bmp"}) {
        const QString target = f.out.filePath(QString("copy_") + name);
        QFile::remove(target);
        QFile::copy(f.start.filePath(name), target);
    }
}

// The saved files are committed to the disk before they replace earlier ones; a copy that
// does the same is shown beside the plain copy, as the floor of a durable save.
void SyncCopies(FullForm& f) {
    for (const char* name : {"1.bmp", "2.bmp"}) {
        QFile copy(f.out.filePath(QString("copy_") + name));
        if (copy.open(QIODevice::ReadWrite))
            ::fsync(copy.handle());
    }
}

void BM_SaveAsBitmapFullForm(benchmark::State& state) {
    FullForm f;
    // Measured first, before earlier commands have left freed memory to the allocator.
    const double peak = PeakAboveIdleMiB([&] { SaveAsBitmap(f); });
    CopyScans(f);
    double save = 0;
    double copy = 0;
    double sync = 0;
    for (auto _ : state) {
        const double s = Seconds([&] { SaveAsBitmap(f); });
        state.SetIterationTime(s);
        save += s;
        copy += Seconds([&] { CopyScans(f); });
        sync += Seconds([&] { SyncCopies(f); });
    }
    const double n = double(state.iterations());
    state.counters["save_ms"] = save * 1000 / n;
    state.counters["copy_ms"] = copy * 1000 / n;
    state.counters["ratio_to_copy"] = save / copy;
    state.counters["ratio_to_synced_copy"] = save / (copy + sync);
    state.counters["peak_MiB_above_idle"] = peak;
    state.counters["scan_MiB"] = double(QFileInfo(f.start.filePath("1.bmp")).size()) / (1 << 20);
}
BENCHMARK(BM_SaveAsBitmapFullForm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void UsePdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(path);
}

void BM_PrintSheetToPdf(benchmark::State& state) {
    FullForm f;
    const QString pdf = f.out.filePath("sheet1.pdf");
    UsePdf(f.form.PD1.Printer(), pdf);
    const auto print = [&] {
        f.ui.QueuePrint(true);
        f.form.Printall1Click(nullptr);
    };
    const double peak = PeakAboveIdleMiB(print);

    // The floor: the same rendered sheet, already a 24-bit image, drawn onto the same printer.
    bmp::Image scan;
    LetterTile tile = f.form.CellLetterTile();
    LoadSheetScan(scan, 1, f.start.path());
    RenderSheet(scan, tile, f.form.GatherDeclaration(), 1);
    const QByteArray rows = DibPixels(scan, TrueColourDibHeader(scan.width, scan.height));
    const QImage rendered = QImage(reinterpret_cast<const uchar*>(rows.constData()), scan.width, scan.height,
                                   DibRowSize(scan.width, 24), QImage::Format_BGR888)
                                .mirrored();
    QPrinter floorPrinter(QPrinter::HighResolution);
    UsePdf(floorPrinter, f.out.filePath("floor.pdf"));
    const auto floor = [&] {
        QPainter painter(&floorPrinter);
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.drawImage(TrueSizeRect(scan.width, scan.height, floorPrinter.resolution()), rendered);
    };

    floor();
    double command = 0;
    double floorTime = 0;
    for (auto _ : state) {
        const double s = Seconds(print);
        state.SetIterationTime(s);
        command += s;
        floorTime += Seconds(floor);
    }
    state.counters["print_ms"] = command * 1000 / double(state.iterations());
    state.counters["floor_ms"] = floorTime * 1000 / double(state.iterations());
    state.counters["ratio_to_floor"] = command / floorTime;
    state.counters["pdf_KiB"] = double(QFileInfo(pdf).size()) / 1024;
    state.counters["peak_MiB_above_idle"] = peak;
}
BENCHMARK(BM_PrintSheetToPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
