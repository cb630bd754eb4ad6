// The window's own costs, each beside a floor measured in the same run; the "ratio"
// counter is the figure the targets are set on.
#include "Unit1.h"

#include "cells/Fields.h"
#include "declfile/Autosave.h"

#include "declfile/BrgFormat.h"
#include "declfile/Declaration.h"
#include "files/SafeSave.h"
#include "ScriptedUi.h"
#include "SheetViewWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

double Seconds(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) * 1e-9; }

void ShowAndPaint(QWidget& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        std::abort();
    w.repaint();
    QApplication::processEvents();
}

void BM_StartUp(benchmark::State& state) {
    // Qt's own first-use costs (style, font database, platform) would otherwise fall on the
    // form alone, as it is made first; one floor window pays them for both. What only the form
    // needs on its first showing (its font, icon, translations) stays in its time.
    {
        auto warm = LineEditWindow();
        ShowAndPaint(*warm);
    }
    double form = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        {
            ScriptedUi ui;
            TForm1 window(ui);
            ShowAndPaint(window);
            form += Seconds(t);
        }
        t.restart();
        {
            auto window = LineEditWindow();
            ShowAndPaint(*window);
            floor += Seconds(t);
        }
        state.SetIterationTime(Seconds(t));
    }
    state.counters["form_ms"] = 1e3 * form / state.iterations();
    state.counters["floor_ms"] = 1e3 * floor / state.iterations();
    state.counters["ratio"] = form / floor;
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor paints every visible widget of the window once: QWidget::repaint() on the
// main window paints none of its children, so it is no measure of a repaint.
void BM_SheetSwitchRoundTrip(benchmark::State& state) {
    ScriptedUi ui;
    TForm1 form{ui};
    ShowAndPaint(form);
    form.list21->trigger(); // the back's picture is made on its first showing
    form.list11->trigger();
    double trip = 0, repaint = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        form.list21->trigger();
        form.list11->trigger();
        QApplication::processEvents();
        trip += Seconds(t);
        t.restart();
        const QPixmap painted = form.grab();
        repaint += Seconds(t);
        state.SetIterationTime(Seconds(t));
    }
    state.counters["round_trip_ms"] = 1e3 * trip / state.iterations();
    state.counters["repaint_ms"] = 1e3 * repaint / state.iterations();
    state.counters["ratio"] = trip / repaint;
}
BENCHMARK(BM_SheetSwitchRoundTrip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// One step of the zoom, in or out, on the front with every box filled, until the window has
// painted itself again (as for the sheet switch), beside one repaint of the same window at
// 100%. Target: ratio at most 3.
void BM_ZoomStep(benchmark::State& state) {
    ScriptedUi ui;
    TForm1 form{ui};
    form.SetZoom(100);
    // Through the document: a box's own assignment moves the focus, which a window not yet
    // shown cannot take.
    Declaration full;
    for (int i = 1; i <= kSheet1Cells; ++i)
        full.SetText(1, i, QStringLiteral("Ж"));
    form.Document.Assign(full);
    ShowAndPaint(form);
    double step = 0, repaint = 0;
    int direction = 1;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QPixmap painted = form.grab();
        repaint += Seconds(t);
        t.restart();
        (direction > 0 ? form.ZoomIn1 : form.ZoomOut1)->trigger();
        QApplication::processEvents();
        step += Seconds(t);
        state.SetIterationTime(Seconds(t));
        // Back to 100% unmeasured, and the next step the other way.
        form.SetZoom(100);
        QApplication::processEvents();
        direction = -direction;
    }
    state.counters["step_ms"] = 1e3 * step / state.iterations();
    state.counters["repaint_ms"] = 1e3 * repaint / state.iterations();
    state.counters["ratio"] = step / repaint;
}
BENCHMARK(BM_ZoomStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray FullForm() {
    QStringList texts;
    const QString letters = QString::fromUtf8("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯ0123456789");
    for (int i = 0; i < kSheet1Cells + kSheet2Cells; ++i)
        texts << letters.mid(i % letters.size(), 1);
    return EncodeDeclaration(Declaration::FromLines(texts));
}

void ClearCells(TForm1& form) {
    std::vector<BoxText> empty;
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i)
            empty.push_back({{sheet, i}, QString()});
    form.Edits.Write(empty, EditKind::Assigned);
    // As after a save: what is measured is the command, not the unsaved-changes question.
    form.Edits.StartHistory(true);
}

void BM_OpenTextFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("full.brg");
    const QByteArray bytes = FullForm();
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    ScriptedUi ui;
    TForm1 form{ui};
    ShowAndPaint(form);
    double command = 0, floor = 0;
    for (auto _ : state) {
        ClearCells(form);
        QElapsedTimer t;
        t.start();
        ui.QueueFile(path);
        form.Opentextfile1->trigger();
        command += Seconds(t);

        ClearCells(form);
        t.restart();
        // Floor: parse the same bytes, assign the texts with no change events, two switches.
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        BrgLineReader reader(f);
        for (int sheet : {1, 2}) {
            for (int i = 1; i <= CellCount(sheet) && !reader.AtEnd(); ++i) {
                auto& cell = form.Box(sheet, i);
                const auto handler = std::exchange(cell.OnChange, nullptr);
                cell.SetText(DecodeCellText(reader.ReadLine()));
                cell.OnChange = handler;
            }
            sheet == 1 ? form.list21Click(nullptr) : form.list11Click(nullptr);
        }
        floor += Seconds(t);
        state.SetIterationTime(Seconds(t));
    }
    if (!ui.Shown().empty())
        state.SkipWithError("the command failed");
    state.counters["command_ms"] = 1e3 * command / state.iterations();
    state.counters["floor_ms"] = 1e3 * floor / state.iterations();
    state.counters["ratio"] = command / floor;
}
BENCHMARK(BM_OpenTextFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The window with every cell filled, through Open text file; the file's bytes.
QByteArray OpenFullForm(TForm1& form, ScriptedUi& ui, const QTemporaryDir& dir) {
    const QByteArray bytes = FullForm();
    {
        QFile in(dir.filePath("in.brg"));
        in.open(QIODevice::WriteOnly);
        in.write(bytes);
    }
    ui.QueueFile(dir.filePath("in.brg"));
    form.Opentextfile1->trigger();
    return bytes;
}

void BM_SaveAsText(benchmark::State& state) {
    QTemporaryDir dir;
    ScriptedUi ui;
    TForm1 form{ui};
    ShowAndPaint(form);
    const QByteArray bytes = OpenFullForm(form, ui, dir);
    double command = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ui.QueueFile(dir.filePath("out"));
        form.Saveastext1->trigger();
        command += Seconds(t);
        t.restart();
        QFile f(dir.filePath("floor.brg"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
        floor += Seconds(t);
        state.SetIterationTime(Seconds(t));
    }
    state.counters["command_ms"] = 1e3 * command / state.iterations();
    state.counters["floor_ms"] = 1e3 * floor / state.iterations();
    state.counters["ratio"] = command / floor;
}
BENCHMARK(BM_SaveAsText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// File > Save (Ctrl+S) of a full form that has its file, beside Save as text's own write
// without its dialog: the cells gathered, encoded and written through the safe save to the
// same file (target: ratio <= 1.1). What Save adds, the name, the status line and the recent
// list, must cost next to nothing beside a write.
void BM_Save(benchmark::State& state) {
    QTemporaryDir dir;
    ScriptedUi ui;
    TForm1 form{ui};
    ShowAndPaint(form);
    const QByteArray bytes = OpenFullForm(form, ui, dir);
    const QString path = dir.filePath("in.brg");
    double command = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        form.Save1->trigger();
        command += Seconds(t);
        t.restart();
        SaveTextFile(path, EncodeDeclaration(form.GatherDeclaration()));
        floor += Seconds(t);
        state.SetIterationTime(Seconds(t));
    }
    if (!ui.Shown().empty() || ui.FileRequests().size() != 1 || form.Unsaved() || ReadAll(path) != bytes)
        state.SkipWithError("the save failed");
    state.counters["save_ms"] = 1e3 * command / state.iterations();
    state.counters["floor_ms"] = 1e3 * floor / state.iterations();
    state.counters["ratio"] = command / floor;
}
BENCHMARK(BM_Save)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// One autosave of a full form on the window's thread (gathering the cells, encoding, and
// the safe save's temporary file, sync and rename), beside Save as text's floor: the same
// bytes written in one call. It runs between keystrokes, so it must stay well under a frame.
void BM_Autosave(benchmark::State& state) {
    QTemporaryDir dir;
    ScriptedUi ui;
    TForm1 form{ui};
    ShowAndPaint(form);
    const QByteArray bytes = OpenFullForm(form, ui, dir);
    TAutosave* autosave = StartAutosave(form, ui, dir.filePath("recovery"));
    form.Edits.StartHistory(false);
    double command = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        autosave->SaveNow();
        command += Seconds(t);
        t.restart();
        QFile f(dir.filePath("floor.brg"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
        floor += Seconds(t);
        state.SetIterationTime(Seconds(t));
    }
    if (!ui.Shown().empty() || autosave->Failing() || ReadAll(autosave->Path()) != bytes)
        state.SkipWithError("the autosave failed");
    state.counters["autosave_ms"] = 1e3 * command / state.iterations();
    state.counters["floor_ms"] = 1e3 * floor / state.iterations();
    state.counters["ratio"] = command / floor;
}
BENCHMARK(BM_Autosave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

namespace {

// One letter typed into whatever has the focus, as a key press and release.
void TypeKey(QChar c) {
    QWidget* to = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(to, &release);
}

// A character the box's field takes, so that typing by field refuses none.
QChar TakenAt(int index) {
    switch (FieldAt(1, index)->kind) {
    case FieldKind::Date:
    case FieldKind::Digits:
    case FieldKind::Inn: return QChar(u'0' + index % 10);
    case FieldKind::Mark: return QChar(u'X');
    default: return QChar(u'A' + index % 26);
    }
}

// Targets: following the focus costs at most 1.1 times a still view, the tear-off copying
// at most 1.1 times typing without it, and typing by field at most 1.1 times typing without
// it (the undo history is kept either way).
// Seconds to type a character into every box of sheet 1, from its first, as on a laptop's
// screen (`tall` false: the view follows the focus down the sheet) or on one that holds the
// whole sheet (`tall` true: the view is kept still), with the tear-off copying on or off.
double TypeSheetOne(TForm1& form, bool tall, bool copy, bool byField = false) {
    form.resize(tall ? QSize(1300, 1900) : QSize(1366, 700));
    form.Edits.CopyTearOff = copy;
    form.TypeByField = byField;
    form.list21->trigger();
    ClearCells(form);
    form.list11->trigger();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= kSheet1Cells; ++i)
        TypeKey(TakenAt(i));
    QApplication::processEvents(); // the repaints the typing asked for
    return Seconds(t);
}

void BM_TypeSheetOne(benchmark::State& state) {
    ScriptedUi ui;
    TForm1 form{ui};
    ShowAndPaint(form);
    double following = 0, still = 0, plain = 0, byField = 0;
    for (auto _ : state) {
        const double once = TypeSheetOne(form, false, true);
        following += once;
        state.SetIterationTime(once);
        still += TypeSheetOne(form, true, true);
        plain += TypeSheetOne(form, true, false);
        byField += TypeSheetOne(form, true, true, true);
    }
    if (form.Box(1, kSheet1Cells).Text().isEmpty())
        state.SkipWithError("the typing did not reach the last box");
    const double n = double(state.iterations());
    state.counters["scrolling_ms"] = 1e3 * following / n;
    state.counters["still_ms"] = 1e3 * still / n;
    state.counters["ratio_scroll"] = following / still;
    state.counters["copy_off_ms"] = 1e3 * plain / n;
    state.counters["ratio_copy"] = still / plain; // the still view types with the copying on
    state.counters["by_field_ms"] = 1e3 * byField / n;
    state.counters["ratio_by_field"] = byField / still;
}
BENCHMARK(BM_TypeSheetOne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Target: undoing a paste of 300 characters, with the repaints it asks for, takes less than
// one repaint of the sheet.
void BM_UndoPaste(benchmark::State& state) {
    ScriptedUi ui;
    TForm1 form{ui};
    ShowAndPaint(form);
    form.TypeByField = false;
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QChar(u'A' + i % 26);
    double undo = 0, repaint = 0;
    for (auto _ : state) {
        ClearCells(form);
        form.list11->trigger();
        form.Box(1, 1).SetFocus();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        form.Edits.Undo();
        QApplication::processEvents();
        undo += Seconds(t);
        state.SetIterationTime(Seconds(t));
        if (!form.Box(1, 1).Text().isEmpty())
            state.SkipWithError("the paste was not undone");
        t.restart();
        const QPixmap painted = form.grab();
        repaint += Seconds(t);
    }
    const double n = double(state.iterations());
    state.counters["undo_ms"] = 1e3 * undo / n;
    state.counters["repaint_ms"] = 1e3 * repaint / n;
    state.counters["ratio"] = undo / repaint;
}
BENCHMARK(BM_UndoPaste)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
