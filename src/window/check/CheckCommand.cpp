// Form > Check form: the problems list beside the sheet, red and amber frames on the boxes,
// and the count at the end of the status line, all following the cells as they change.
#include "Unit1.h"

#include "check/ProblemsList.h"
#include "platform/Settings.h"

#include <QDate>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <utility>

void TForm1::BuildCheck() {
    StatusProblems = new QLabel(StatusBar1);
    StatusProblems->setObjectName(QStringLiteral("StatusProblems"));
    StatusBar1->addPermanentWidget(StatusProblems);
    ProblemsList1 = new TProblemsList(this);
    ProblemsList1->OnGoTo = [this](int sheet, int box) { RunCommand([&] { GoToBox(sheet, box); }); };
    addDockWidget(Qt::RightDockWidgetArea, ProblemsList1);
    RestoreListPlace();
    // Closed, the list takes its frames with it; opened, it brings them back.
    connect(ProblemsList1, &QDockWidget::visibilityChanged, this, [this] {
        if (ProblemsList1->isHidden())
            ListClosed();
        CheckNow();
    });
    // Floated, the list leaves the sheet its width; docked again, it may take it.
    connect(ProblemsList1, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        floating ? ListClosed() : FitBesideList();
    });
    // A file read or a paste changes hundreds of boxes: one check after them all.
    checkTimer_ = new QTimer(this);
    checkTimer_->setSingleShot(true);
    checkTimer_->setInterval(0);
    connect(checkTimer_, &QTimer::timeout, this, &TForm1::CheckNow);
    CheckNow();
}

namespace {

// Where the list was docked and how wide it was, as the main window keeps its docks.
const QString kListPlaceKey = QStringLiteral("view/problems_list");
constexpr int kListPlaceVersion = 1;

} // namespace

// The list comes back where the user left it, on whichever side and at whatever width, but
// only when asked for.
void TForm1::RestoreListPlace() {
    const QByteArray place = AppSettings().value(kListPlaceKey).toByteArray();
    if (!place.isEmpty())
        ProblemsList1->Placed = restoreState(place, kListPlaceVersion);
    ProblemsList1->hide();
    // Kept once a move or a resize is over, rather than at every step of a drag.
    listPlaceTimer_ = new QTimer(this);
    listPlaceTimer_->setSingleShot(true);
    listPlaceTimer_->setInterval(500);
    connect(listPlaceTimer_, &QTimer::timeout, this, &TForm1::KeepListPlace);
    connect(ProblemsList1, &QDockWidget::dockLocationChanged, listPlaceTimer_, qOverload<>(&QTimer::start));
    connect(ProblemsList1, &QDockWidget::topLevelChanged, listPlaceTimer_, qOverload<>(&QTimer::start));
    connect(ProblemsList1, &TProblemsList::Resized, listPlaceTimer_, qOverload<>(&QTimer::start));
}

void TForm1::KeepListPlace() {
    if (!ProblemsList1->isHidden())
        AppSettings().setValue(kListPlaceKey, saveState(kListPlaceVersion));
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
    std::vector<CellRef> now;
    for (const Problem& p : problems) {
        const SheetView::Flag flag =
            p.severity == Severity::Error ? SheetView::Flag::Error : SheetView::Flag::Warning;
        // Two dates that cannot stand together are both framed: either may be the slip.
        for (const Field* field : {p.field, p.other}) {
            if (!field)
                continue;
            for (int box : field->Boxes()) {
                const CellRef cell{field->sheet, box};
                if (std::find(now.begin(), now.end(), cell) == now.end()) {
                    now.push_back(cell);
                    View(cell.sheet)->SetFlag(box, flag);
                } else if (flag == SheetView::Flag::Error) {
                    View(cell.sheet)->SetFlag(box, flag);
                }
            }
        }
    }
    for (const CellRef& cell : flagged_)
        if (std::find(now.begin(), now.end(), cell) == now.end())
            View(cell.sheet)->SetFlag(cell.index, SheetView::Flag::None);
    flagged_ = std::move(now);
}

void TForm1::Checkform1Click(QObject*) {
    ProblemsList1->show();
    if (!std::exchange(ProblemsList1->Placed, true))
        resizeDocks({ProblemsList1}, {ProblemsList1->FirstWidth(width())}, Qt::Horizontal);
    CheckNow();
    ProblemsList1->SelectFirst();
}

void TForm1::GoToBox(int sheet, int box) {
    if (SheetOnShow() != sheet)
        sheet == 1 ? list11Click(this) : list21Click(this);
    TSheetCell* cell = Cell(sheet, box);
    sheet == 1 ? Sheet1CellClick(cell) : Sheet2CellClick(cell);
}
