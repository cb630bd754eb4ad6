#include "check/ProblemsList.h"

#include "import/ColumnTitles.h"
#include "platform/WrappingRows.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

namespace {

constexpr int kMessageColumn = 0;
constexpr int kFieldColumn = 1;
// The message's share of the width; the field's label takes the rest, wrapped as needed.
constexpr double kMessageShare = 0.6;

} // namespace

QString ProblemToolTip(const Problem& p) {
    //: %1 the field's printed label, %2 its sheet, %3 error or warning, %4 the message
    return TProblemsList::tr("%1, list_%2: %3\n%4")
        .arg(p.field->Label())
        .arg(p.field->sheet)
        .arg(SeverityName(p.severity), p.message);
}

TProblemsList::TProblemsList(QWidget* parent) : QDockWidget(tr("Problems"), parent) {
    setObjectName(QStringLiteral("ProblemsList1"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    view_ = new QTreeWidget(this);
    view_->setObjectName(QStringLiteral("ProblemsView"));
    view_->setRootIsDecorated(false);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long messages wrap within the list's width rather than run off its right edge.
    WrapRows(view_);
    view_->setHeaderLabels({tr("Problem"), tr("Field")});
    view_->header()->setStretchLastSection(true);
    view_->header()->setSectionResizeMode(kMessageColumn, QHeaderView::Interactive);
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
    connect(view_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { GoTo(view_->indexOfTopLevelItem(item)); });
    setWidget(view_);
}

int TProblemsList::FirstWidth(int windowWidth) const {
    return std::min(fontMetrics().averageCharWidth() * 60, windowWidth * 2 / 5);
}

void TProblemsList::SetProblems(const std::vector<Problem>& problems) {
    const int selected = view_->currentItem() ? view_->indexOfTopLevelItem(view_->currentItem()) : 0;
    // A row's look is its text and colour; refilled whole, the list is cheap and never stale.
    view_->setUpdatesEnabled(false);
    view_->clear();
    places_.clear();
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QList<QTreeWidgetItem*> items;
    for (const Problem& p : problems) {
        // The field's title, not its printed label: the guest's and the host's «Фамилия» are
        // two rows that must not read alike; the tooltip keeps the label as printed.
        auto* item = new QTreeWidgetItem({p.message, ColumnTitle(*p.field)});
        const bool error = p.severity == Severity::Error;
        item->setIcon(kMessageColumn, error ? errorIcon : warningIcon);
        // The icon's word, for a screen reader and for whoever cannot tell the icons apart.
        item->setData(kMessageColumn, Qt::AccessibleDescriptionRole, SeverityName(p.severity));
        item->setForeground(kMessageColumn, error ? QColor(200, 0, 0) : QColor(140, 90, 0));
        const QString tip = ProblemToolTip(p);
        item->setToolTip(kMessageColumn, tip);
        item->setToolTip(kFieldColumn, tip);
        items.append(item);
        places_.emplace_back(p.field->sheet, p.box);
    }
    if (items.isEmpty()) {
        // Said, not left empty: an empty list could as well be one that has not run.
        auto* none = new QTreeWidgetItem({tr("No problems: ready to print")});
        none->setFlags(Qt::ItemIsEnabled);
        none->setIcon(kMessageColumn, style()->standardIcon(QStyle::SP_DialogApplyButton));
        items.append(none);
    }
    view_->addTopLevelItems(items);
    if (problems.empty())
        view_->setFirstColumnSpanned(0, {}, true);
    else
        view_->setCurrentItem(items[std::min<int>(selected, int(items.size()) - 1)]);
    view_->setUpdatesEnabled(true);
}

void TProblemsList::SelectFirst() {
    if (Count() > 0)
        view_->setCurrentItem(view_->topLevelItem(0));
    view_->setFocus(Qt::OtherFocusReason);
}

int TProblemsList::Count() const {
    return int(places_.size());
}

void TProblemsList::resizeEvent(QResizeEvent* event) {
    QDockWidget::resizeEvent(event);
    emit Resized();
}

void TProblemsList::FitColumns() {
    const int width = view_->viewport()->width();
    if (width > 0)
        view_->header()->resizeSection(kMessageColumn, int(width * kMessageShare));
}

// Enter goes, whatever the style says about activation by clicks; a new width shares itself
// out between the message and the field.
bool TProblemsList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && view_->currentItem()) {
            GoTo(view_->indexOfTopLevelItem(view_->currentItem()));
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void TProblemsList::GoTo(int row) {
    if (row < 0 || row >= int(places_.size()) || !OnGoTo)
        return;
    const auto [sheet, box] = places_[std::size_t(row)];
    OnGoTo(sheet, box);
}
