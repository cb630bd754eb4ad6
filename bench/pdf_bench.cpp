// Save as PDF of a full form beside brg-render --pdf of the same declaration (its run,
// in-process, on one thread), measured in turn in the same run (target: ratio <= 1.2),
// with the size of the PDF.
#include "Unit1.h"
#include "ScriptedUi.h"
#include "declfile/Declaration.h"
#include "RenderRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

namespace {

// Wall time, not processor time, so waiting on the disk counts too; the steady clock can't jump if
// the system time is changed.
double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SaveAsPdfFullForm(benchmark::State& state) {
    QTemporaryDir start;
    QTemporaryDir out;
    for (const char* name : {"1.bmp", "2.bmp"})
        QFile::copy(QDir(SCAN_DIR).filePath(name), start.filePath(name));
    ScriptedUi ui;
    TForm1 form(ui);
    form.StartDir = start.path();
    const QString letters = QString::fromUtf8("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯ0123456789");
    // Through the document: what a line edit shows is not what the outputs read.
    Declaration full;
    // Cells count from 1 and the 38 characters repeat: cell 1 gets Б (index 1), cell 38 gets А (38
    // % 38 = 0).
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i)
            full.SetText(sheet, i, letters[i % letters.size()]);
    form.Document.Assign(full);
    const QString brg = out.filePath("full.brg");
    {
        // The block ends the file's life here, which flushes and closes it before the first render
        // reads it by path.
        QFile file(brg);
        if (!file.open(QIODevice::WriteOnly) || file.write(EncodeDeclaration(form.GatherDeclaration())) < 0) {
            state.SkipWithError("cannot write the declaration");
            return;
        }
    }
    const QString pdf = out.filePath("window.pdf");
    const auto save = [&] {
        ui.QueueFile(pdf);
        form.SaveasPDF1Click(nullptr);
    };
    RenderOptions options;
    options.inputs = {brg};
    options.pdfOut = out.filePath("tool.pdf");
    options.scansDir = start.path();
    bool toolFailed = false;
    // The flag is only ever set, so one failed run, even the untimed first, is still known after
    // the loop.
    const auto render = [&] {
        toolFailed |= RunRender(options, [](const QString&) {}, 1) != kAllDone;
    };
    // One untimed round of each, so first-use costs stay out of the sums and every timed run finds
    // its output file already there.
    save();
    render();
    double window = 0;
    double tool = 0;
    for (auto _ : state) {
        // Only the window's save is reported as the iteration's time; the tool's goes into the
        // counters alone.
        const double s = Seconds(save);
        state.SetIterationTime(s);
        window += s;
        tool += Seconds(render);
    }
    // Checked once, after the loop, to keep it out of the timings: anything the window has shown
    // counts as a failed save.
    if (!ui.Shown().empty() || toolFailed) {
        state.SkipWithError("a save failed");
        return;
    }
    const double n = double(state.iterations());
    state.counters["save_ms"] = window * 1000 / n;
    state.counters["brg_render_ms"] = tool * 1000 / n;
    // A ratio of sums, not a mean of ratios: 600 ms against 500 ms in total gives 1.2.
    state.counters["ratio_to_brg_render"] = window / tool;
    state.counters["pdf_KiB"] = double(QFileInfo(pdf).size()) / 1024;
    state.counters["brg_render_pdf_KiB"] = double(QFileInfo(options.pdfOut).size()) / 1024;
}
BENCHMARK(BM_SaveAsPdfFullForm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
