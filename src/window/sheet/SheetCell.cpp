#include "sheet/SheetCell.h"

#include "Errors.h"
#include "editing/FormDocument.h"

TSheetCell::TSheetCell(SheetView& view, FormDocument& document, int index)
    : view_(view), document_(document), index_(index) {
    setObjectName(QStringLiteral("Ee_%1").arg(index));
}

QString TSheetCell::Text() const {
    return document_.Edits().Text({view_.Sheet(), index_});
}

void TSheetCell::SetText(const QString& text) {
    if (text == Text())
        return;
    document_.Edits().Write({view_.Sheet(), index_}, text, EditKind::Assigned);
    if (OnChange)
        OnChange(this); // may throw: the assigning code gets the failure
}

void TSheetCell::SetFocus() {
    if (!view_.isVisible() || !view_.isEnabled())
        throw EInvalidOperation(ErrorText(kCannotFocus));
    // A box that already has the focus keeps its caret and selection, as a focused control
    // given the focus again does.
    if (view_.hasFocus() && view_.CurrentBox() == index_)
        return;
    view_.SetCurrentBox(index_);
    view_.setFocus(Qt::OtherFocusReason);
}
