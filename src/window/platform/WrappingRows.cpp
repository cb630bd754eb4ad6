#include "platform/WrappingRows.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <algorithm>

namespace {

// The view asks for a row's height without saying how wide its columns are, so a long text
// would keep one line and be cut.
class WrappingRows : public QStyledItemDelegate {
  public:
    explicit WrappingRows(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem sized(option);
        const bool spanned = view_->isFirstColumnSpanned(index.row(), index.parent());
        // The style wraps only within a valid rectangle: a height as well as a width.
        sized.rect.setSize({spanned ? view_->viewport()->width() : view_->header()->sectionSize(index.column()),
                            std::max(1, option.rect.height())});
        return QStyledItemDelegate::sizeHint(sized, index);
    }

  private:
    QTreeView* view_;
};

} // namespace

void WrapRows(QTreeView* view) {
    view->setWordWrap(true);
    view->setItemDelegate(new WrappingRows(view));
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows are laid out again for a new width, so that wrapped text gets its lines.
    QObject::connect(view->header(), &QHeaderView::sectionResized, view, [view] { view->doItemsLayout(); });
}
