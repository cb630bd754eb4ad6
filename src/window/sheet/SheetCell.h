#pragma once
// One box of a sheet as the form's handlers know it: its text is the document's, its focus is
// its sheet's current box, its tint and frame are what its sheet paints. Not a widget: the
// sheet's one widget draws every box and takes every key.
#include "sheet/SheetView.h"

#include <QObject>
#include <cstdint>
#include <functional>

class FormDocument;

class TSheetCell : public QObject {
    Q_OBJECT
  public:
    using NotifyEvent = std::function<void(QObject* sender)>;
    using KeyEvent = std::function<void(QObject* sender, std::uint16_t& key, Qt::KeyboardModifiers shift)>;
    using Flag = SheetView::Flag;

    // Named "Ee_<index>", the name the handlers read the box's index from.
    TSheetCell(SheetView& view, FormDocument& document, int index);

    [[nodiscard]] int Index() const { return index_; }
    [[nodiscard]] SheetView& View() const { return view_; }
    [[nodiscard]] QString Text() const;
    // Assigned text is kept whole at any length, written to the document; raises OnChange,
    // synchronously, when it differs, so that a failure reaches the assigning code.
    void SetText(const QString& text);
    // The sheet's current box, with the focus. Fails with EInvalidOperation when the sheet is
    // hidden or disabled, as a hidden control's focus does.
    void SetFocus();
    [[nodiscard]] bool Tinted() const { return view_.Tinted(index_); }
    [[nodiscard]] Flag Flagged() const { return view_.Flagged(index_); }

    NotifyEvent OnChange;
    NotifyEvent OnClick;
    KeyEvent OnKeyDown;

  private:
    SheetView& view_;
    FormDocument& document_;
    int index_;
};
