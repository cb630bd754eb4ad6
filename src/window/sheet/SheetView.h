#pragma once
// One sheet on screen as one widget: the scan, and over it every box with its letter from
// the document, the tint of a tear-off copy, the check's red and amber frames, and the
// current box's focus frame and caret, at any zoom. Keys, the input method, clicks, drops
// and the context menu's Paste are handed on as they come, to whoever sets the rules for
// typing; the view itself moves its current box only for Tab and Shift+Tab.
#include "cells/TearOff.h"
#include "sheet/BoxLetters.h"
#include "sheet/SheetGeometry.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class FormDocument;
class QKeyEvent;

// Where a text given to a box came from.
enum class BoxTextSource { InputMethod, Paste, SelectionPaste, Drop };

// What the view hands on. Every call comes from Qt's event dispatch: none may throw.
class SheetInput {
  public:
    // A key pressed on the current box; true when it was taken, false lets it go on to the
    // window (its shortcuts, its keys).
    virtual bool BoxKey(CellRef box, const QKeyEvent& event) = 0;
    // Text for a box: an input method's commit, a paste (the clipboard or the X11 selection)
    // or a drop. A drop names the box under it, which need not be the current one.
    virtual void BoxText(CellRef box, const QString& text, BoxTextSource source) = 0;
    // A left button pressed and let go on the same box (the current box already moved to it).
    virtual void BoxClicked(CellRef box) = 0;

  protected:
    ~SheetInput() = default;
};

class SheetView : public QWidget {
    Q_OBJECT
  public:
    enum class Flag { None, Warning, Error };

    // The view shows `document`'s texts, which must outlive it. The scan is loaded on the
    // first paint: a sheet never shown never costs its picture.
    SheetView(int sheet, const FormDocument& document, QWidget* parent = nullptr);
    ~SheetView() override;

    [[nodiscard]] int Sheet() const { return geometry_.Sheet(); }
    [[nodiscard]] const SheetGeometry& Geometry() const { return geometry_; }
    [[nodiscard]] const FormDocument& Document() const { return document_; }
    [[nodiscard]] QString BoxText(int index) const;
    [[nodiscard]] QRect BoxRect(int index) const { return geometry_.Box(index); }

    // 50% to 200%: the widget takes the sheet's size at the zoom.
    void SetZoom(int percent);
    [[nodiscard]] int Zoom() const { return geometry_.Zoom(); }
    // The letters' font at the sheet's own size (CellFont unless told).
    void SetLetterFont(const QFont& font);

    // The box the caret is in (from 1); it is framed while the view has the focus. Moving
    // it selects the box's text, as a line edit taking the focus did; a click then places
    // the caret instead.
    [[nodiscard]] int CurrentBox() const { return current_; }
    void SetCurrentBox(int index);
    // Whether the current box's text is selected, so that what comes next replaces it.
    void SetSelected(bool selected);
    [[nodiscard]] bool Selected() const { return selected_; }

    void SetTint(int index, bool on);
    [[nodiscard]] bool Tinted(int index) const { return tints_[std::size_t(index - 1)]; }
    void SetFlag(int index, Flag flag);
    [[nodiscard]] Flag Flagged(int index) const { return flags_[std::size_t(index - 1)]; }

    void SetInput(SheetInput* input) { input_ = input; }

    // The scan at the view's device pixel ratio; `load` replaces the embedded picture
    // (a test's own, a sharper drawing).
    void SetScan(std::function<QImage(int sheet, qreal dpr)> load);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  signals:
    void CurrentBoxChanged(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void BoxesChanged(const QList<CellRef>& boxes);
    void UpdateBox(int index);
    void PaintBox(class QPainter& painter, int index);
    [[nodiscard]] QRectF Caret() const;
    void Blink();
    void RestartBlink();
    void TellFocus() const;
    void Give(int index, const QString& text, BoxTextSource source);
    [[nodiscard]] BoxLetters::Colours Colours() const;
    [[nodiscard]] const QImage& Scan() const;

    const FormDocument& document_;
    SheetGeometry geometry_;
    BoxLetters letters_;
    QFont letterFont_;
    std::vector<bool> tints_;
    std::vector<Flag> flags_;
    int current_ = 1;
    bool selected_ = false;
    bool caretOn_ = true;
    QString preedit_;
    int pressed_ = 0;
    SheetInput* input_ = nullptr;
    QTimer blink_;
    std::function<QImage(int, qreal)> loadScan_;
    mutable QImage scan_;
    mutable qreal scanDpr_ = 0;
    QMetaObject::Connection changed_;
};
