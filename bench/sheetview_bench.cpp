// The sheets as painted views, beside the floors the window is measured against today: the
// start against 1309 plain line edits, a sheet switch and a zoom step against one repaint,
// and the memory at start against the line edits' window. The "ratio" counters are the
// figures the targets are set on (start 0.6, switch 1.5 for a round trip of two, zoom 2,
// memory 0.75).
#include "SheetViewWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

double Seconds(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) * 1e-9;
}

void ShowAndPaint(QWidget& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        std::abort();
    w.repaint();
    QApplication::processEvents();
}

Declaration FullFront() {
    Declaration full;
    for (int i = 1; i <= kSheet1Cells; ++i)
        full.SetText(1, i, QStringLiteral("Ж"));
    return full;
}

// Made and shown with its scan painted, beside the same for the line edits' floor. Qt's own
// first-use costs fall on one floor window first, as in BM_StartUp.
void BM_SheetViewStartUp(benchmark::State& state) {
    {
        auto warm = LineEditWindow();
        ShowAndPaint(*warm);
    }
    double views = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        {
            FormDocument document;
            SheetViewWindow sheets(document);
            ShowAndPaint(sheets.window);
            views += Seconds(t);
        }
        t.restart();
        {
            auto window = LineEditWindow();
            ShowAndPaint(*window);
            floor += Seconds(t);
        }
        state.SetIterationTime(Seconds(t));
    }
    state.counters["views_ms"] = 1e3 * views / state.iterations();
    state.counters["floor_ms"] = 1e3 * floor / state.iterations();
    state.counters["ratio"] = views / floor;
}
BENCHMARK(BM_SheetViewStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// To the back and to the front again, each shown as far as its paint, beside one repaint of
// the whole window (grab paints every visible widget), with every box of the front filled.
void BM_SheetViewSwitchRoundTrip(benchmark::State& state) {
    FormDocument document;
    document.Assign(FullFront());
    SheetViewWindow sheets(document);
    ShowAndPaint(sheets.window);
    sheets.Switch(); // the back's scan is loaded on its first showing
    QApplication::processEvents();
    sheets.Switch();
    QApplication::processEvents();
    // Shows that each switch is measured to its paint: two a trip.
    struct PaintCount : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
        int paints = 0;
    } count;
    double trip = 0, repaint = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (SheetView* view : sheets.views)
            view->installEventFilter(&count);
        sheets.Switch();
        QApplication::processEvents();
        sheets.Switch();
        QApplication::processEvents();
        trip += Seconds(t);
        for (SheetView* view : sheets.views)
            view->removeEventFilter(&count);
        t.restart();
        const QPixmap painted = sheets.window.grab();
        repaint += Seconds(t);
        state.SetIterationTime(Seconds(t));
    }
    state.counters["round_trip_ms"] = 1e3 * trip / state.iterations();
    state.counters["repaint_ms"] = 1e3 * repaint / state.iterations();
    state.counters["ratio"] = trip / repaint;
    state.counters["switch_ratio"] = trip / 2 / repaint;
    state.counters["paints_per_trip"] = double(count.paints) / double(state.iterations());
}
BENCHMARK(BM_SheetViewSwitchRoundTrip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// One zoom step in or out from 100% on the filled front, until painted, beside one repaint
// at 100%.
void BM_SheetViewZoomStep(benchmark::State& state) {
    FormDocument document;
    document.Assign(FullFront());
    SheetViewWindow sheets(document);
    ShowAndPaint(sheets.window);
    double step = 0, repaint = 0;
    int direction = 1;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QPixmap painted = sheets.window.grab();
        repaint += Seconds(t);
        t.restart();
        sheets.SetZoom(direction > 0 ? 110 : 90);
        QApplication::processEvents();
        step += Seconds(t);
        state.SetIterationTime(Seconds(t));
        sheets.SetZoom(100);
        QApplication::processEvents();
        direction = -direction;
    }
    state.counters["step_ms"] = 1e3 * step / state.iterations();
    state.counters["repaint_ms"] = 1e3 * repaint / state.iterations();
    state.counters["ratio"] = step / repaint;
}
BENCHMARK(BM_SheetViewZoomStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

long ProbePeakKb(const char* kind) {
    QProcess probe;
    probe.start(QStringLiteral(SHEETVIEW_PROBE), {QString::fromLatin1(kind)});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return -1;
    return probe.readAllStandardOutput().trimmed().toLong();
}

// Peak resident set of a process showing each window: the sheet views' beside the line
// edits' window with the boxes' font (as the form's cells have it; the font alone is about
// 6 MB); the plain floor, a bare main window and today's form for scale.
void BM_SheetViewMemory(benchmark::State& state) {
    long bare = 0, plain = 0, lineEdits = 0, views = 0, form = 0;
    for (auto _ : state) {
        bare = ProbePeakKb("bare");
        plain = ProbePeakKb("lineedits");
        lineEdits = ProbePeakKb("lineedits-font");
        views = ProbePeakKb("sheets");
        form = ProbePeakKb("form");
    }
    if (bare < 0 || plain < 0 || lineEdits < 0 || views < 0 || form < 0) {
        state.SkipWithError("the memory probe failed");
        return;
    }
    state.counters["bare_kb"] = double(bare);
    state.counters["plain_floor_kb"] = double(plain);
    state.counters["line_edits_kb"] = double(lineEdits);
    state.counters["views_kb"] = double(views);
    state.counters["form_kb"] = double(form);
    state.counters["ratio"] = double(views) / double(lineEdits);
    state.counters["plain_ratio"] = double(views) / double(plain);
    state.counters["above_bare_ratio"] = double(views - bare) / double(lineEdits - bare);
}
BENCHMARK(BM_SheetViewMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
