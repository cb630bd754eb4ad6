// A passport reader that types its zone into the form, as a keyboard does: its lines are
// taken back out of the boxes and given to Fill from passport. A person cannot type 60
// zone characters with line ends at a reader's pace, so nothing a person types is taken.
#include "Unit1.h"

#include "passport/Mrz.h"

#include <QKeyEvent>
#include <QStatusBar>
#include <QTimer>

namespace {

// Readers send a key every few milliseconds; a fast typist's keys come 80 ms or more apart.
constexpr qint64 kReaderKeyGapMs = 40;
// Quiet this long after a burst: the reader has finished.
constexpr int kReaderDoneMs = 150;
// Two lines of the shortest zone before a burst is worth a look.
constexpr qsizetype kShortestZone = 2 * 30;

bool ZoneCharacter(const QString& typed) { return typed.size() == 1 && IsMrzCharacter(typed[0]); }

} // namespace

void TForm1::WatchForReader(CellRef box, const QKeyEvent& event) {
    if (!readerClock_.isValid())
        readerClock_.start();
    const bool lineEnd = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!lineEnd && !ZoneCharacter(event.text())) {
        readerBurst_.text.clear();
        return;
    }
    const qint64 now = readerClock_.elapsed();
    const bool fast = lastKeyAt_ >= 0 && now - lastKeyAt_ <= kReaderKeyGapMs;
    lastKeyAt_ = now;
    if (!fast || readerBurst_.text.isEmpty())
        readerBurst_ = {QString(), Edits.History().index(), Edits.Texts(), box};
    readerBurst_.text += lineEnd ? QStringLiteral("\n") : event.text();
    if (readerBurst_.text.size() < kShortestZone)
        return;
    if (!readerTimer_) {
        readerTimer_ = new QTimer(this);
        readerTimer_->setSingleShot(true);
        readerTimer_->setInterval(kReaderDoneMs);
        connect(readerTimer_, &QTimer::timeout, this, [this] { RunCommand([this] { TakeBackReader(); }); });
    }
    readerTimer_->start();
}

void TForm1::TakeBackReader() {
    const ReaderBurst burst = std::exchange(readerBurst_, {});
    if (!LooksLikeMrz(burst.text))
        return;
    // Its steps undone; a step it was merged into took the person's own letters before it
    // with it, and those are written back.
    while (Edits.History().index() > burst.historyIndex && Edits.Undo()) {
    }
    std::vector<::BoxText> back;
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i)
            if (Edits.Text({sheet, i}) != burst.before.Text(sheet, i))
                back.push_back({{sheet, i}, burst.before.Text(sheet, i)});
    Edits.EndRun();
    if (!back.empty())
        Edits.Write(back, EditKind::Cleared);
    Edits.DropRedo();
    GoToBox(burst.box.sheet, burst.box.index);
    // What the boxes said of the reader's keys ("all 34 boxes are full") was never the person's.
    StatusBar1->clearMessage();
    OpenPassportDialog(burst.text);
}
