// Form > Check form: the problems list beside the sheet, red and amber frames on the boxes,
// and the count at the end of the status line, all following the cells as they change.
#include "Unit1.h"

#include "check/ProblemsList.h"

#include <QDate>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

void TForm1::BuildCheck() {
    StatusProblems = new QLabel(StatusBar1);
    StatusProblems->setObjectName(QStringLiteral("StatusProblems"));
    StatusBar1->addPermanentWidget(StatusProblems);
    ProblemsList1 = new TProblemsList(this);
    ProblemsList1->OnGoTo = [this](int sheet, int box) { RunCommand([&] { GoToBox(sheet, box); }); };
    addDockWidget(Qt::RightDockWidgetArea, ProblemsList1);
    ProblemsList1->hide();
    // Closed, the list takes its frames with it; opened, it brings them back.
    connect(ProblemsList1, &QDockWidget::visibilityChanged, this, [this] { CheckNow(); });
    // A file read or a paste changes hundreds of boxes: one check after them all.
    checkTimer_ = new QTimer(this);
    checkTimer_->setSingleShot(true);
    checkTimer_->setInterval(0);
    connect(checkTimer_, &QTimer::timeout, this, &TForm1::CheckNow);
    CheckNow();
}

void TForm1::FormChanged() {
    checkTimer_->start();
}

void TForm1::CheckNow() {
    checkTimer_->stop();
    // After a change's events, the form counts as unsaved.
    ShowFileState();
    const std::vector<Problem> problems = CheckDeclaration(GatherDeclaration(), QDate::currentDate());
    const auto n = int(problems.size());
    StatusProblems->setText(n == 0   ? tr("· ready to print")
                            : n == 1 ? tr("· 1 problem")
                                     : tr("· %1 problems").arg(n));
    const bool open = !ProblemsList1->isHidden();
    if (open)
        ProblemsList1->SetProblems(problems);
    ShowFlags(open ? problems : std::vector<Problem>{});
}

void TForm1::ShowFlags(const std::vector<Problem>& problems) {
    std::vector<TCellEdit*> now;
    for (const Problem& p : problems) {
        const TCellEdit::Flag flag =
            p.severity == Severity::Error ? TCellEdit::Flag::Error : TCellEdit::Flag::Warning;
        for (int box : p.field->Boxes()) {
            TCellEdit* cell = Cell(p.field->sheet, box);
            if (std::find(now.begin(), now.end(), cell) == now.end()) {
                now.push_back(cell);
                cell->SetFlag(flag);
            } else if (flag == TCellEdit::Flag::Error) {
                cell->SetFlag(flag);
            }
        }
    }
    for (TCellEdit* cell : flagged_)
        if (std::find(now.begin(), now.end(), cell) == now.end())
            cell->SetFlag(TCellEdit::Flag::None);
    flagged_ = std::move(now);
}

void TForm1::Checkform1Click(QObject*) {
    ProblemsList1->show();
    CheckNow();
    ProblemsList1->SelectFirst();
}

void TForm1::GoToBox(int sheet, int box) {
    if (SheetOnShow() != sheet)
        sheet == 1 ? list11Click(this) : list21Click(this);
    TCellEdit* cell = Cell(sheet, box);
    sheet == 1 ? Sheet1CellClick(cell) : Sheet2CellClick(cell);
}
