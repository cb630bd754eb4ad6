#include "check/ProblemsList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <algorithm>

TProblemsList::TProblemsList(QWidget* parent) : QDockWidget(tr("Problems"), parent) {
    setObjectName(QStringLiteral("ProblemsList1"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    view_ = new QTreeWidget(this);
    view_->setObjectName(QStringLiteral("ProblemsView"));
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setHeaderLabels({tr("Severity"), tr("Field"), tr("Problem")});
    view_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->header()->setStretchLastSection(true);
    view_->installEventFilter(this);
    connect(view_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { GoTo(view_->indexOfTopLevelItem(item)); });
    setWidget(view_);
}

void TProblemsList::SetProblems(const std::vector<Problem>& problems) {
    const int selected = view_->currentItem() ? view_->indexOfTopLevelItem(view_->currentItem()) : 0;
    // A row's look is its text and colour; refilled whole, the list is cheap and never stale.
    view_->setUpdatesEnabled(false);
    view_->clear();
    places_.clear();
    QList<QTreeWidgetItem*> items;
    for (const Problem& p : problems) {
        auto* item = new QTreeWidgetItem({SeverityName(p.severity), p.field->Label(), p.message});
        item->setForeground(0, p.severity == Severity::Error ? QColor(200, 0, 0) : QColor(170, 110, 0));
        const QString place = FieldPlace(*p.field);
        for (int column = 0; column < 3; ++column)
            item->setToolTip(column, place);
        items.append(item);
        places_.emplace_back(p.field->sheet, p.box);
    }
    view_->addTopLevelItems(items);
    if (!items.isEmpty())
        view_->setCurrentItem(items[std::min<int>(selected, int(items.size()) - 1)]);
    view_->setUpdatesEnabled(true);
}

void TProblemsList::SelectFirst() {
    if (view_->topLevelItemCount() > 0)
        view_->setCurrentItem(view_->topLevelItem(0));
    view_->setFocus(Qt::OtherFocusReason);
}

int TProblemsList::Count() const {
    return view_->topLevelItemCount();
}

// Enter goes, whatever the style says about activation by clicks.
bool TProblemsList::eventFilter(QObject* watched, QEvent* event) {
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
