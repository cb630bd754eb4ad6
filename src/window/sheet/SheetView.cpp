#include "sheet/SheetView.h"

#include "assets/Fonts.h"
#include "assets/SheetArt.h"
#include "editing/FormDocument.h"
#include "sheet/BoxAccessible.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>

namespace {

// Held in a variable: the caption is Qt's own, in Qt's translation, not one of ours.
const char* const kQtPaste = "&Paste";

QColor TintColour() {
    return QColor(255, 190, 0, 48);
}

bool IsGreyRamp(const QList<QRgb>& colours) {
    for (qsizetype i = 0; i < colours.size(); ++i)
        if (colours[i] != qRgb(int(i), int(i), int(i)))
            return false;
    return colours.size() == 256;
}

} // namespace

SheetView::SheetView(int sheet, const FormDocument& document, QWidget* parent)
    : QWidget(parent), document_(document), geometry_(sheet), letters_(CellFont(), {}),
      letterFont_(CellFont()), tints_(std::size_t(CellCount(sheet)), false),
      flags_(std::size_t(CellCount(sheet)), Flag::None) {
    InstallBoxAccessibility();
    setObjectName(QStringLiteral("Sheet%1").arg(sheet));
    // Every pixel is the scan's or a box's.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    // A click takes the focus only on a box (mousePressEvent), as the line edits did; the
    // scan between the boxes never did.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    letters_.SetColours(Colours());
    resize(geometry_.Size());
    blink_.callOnTimeout(this, &SheetView::Blink);
    changed_ = connect(&document, &FormDocument::Changed, this,
                       [this](const QList<CellRef>& boxes, bool) { BoxesChanged(boxes); });
}

SheetView::~SheetView() {
    disconnect(changed_);
}

QString SheetView::BoxText(int index) const {
    return document_.Texts().Text(Sheet(), index);
}

void SheetView::SetZoom(int percent) {
    if (!geometry_.SetZoom(percent))
        return;
    letters_.SetFont(geometry_.LetterFont(letterFont_));
    // One repaint for the whole view, once it has its new size.
    resize(geometry_.Size());
    update();
    updateMicroFocus();
}

void SheetView::SetLetterFont(const QFont& font) {
    letterFont_ = font;
    letters_.SetFont(geometry_.LetterFont(letterFont_));
    update();
}

void SheetView::SetScan(std::function<QImage(int, qreal)> load) {
    loadScan_ = std::move(load);
    scan_ = QImage();
    update();
}

// The scan stays at one byte a pixel, a quarter of a screen pixmap (8.7 MB a sheet): only the
// part painted is converted, and the memory at start is a target of its own. A screen of more than
// one device pixel per pixel gets the double-scale drawing, so lines stay sharp.
const QImage& SheetView::Scan() const {
    const qreal dpr = devicePixelRatioF();
    if (!scan_.isNull() && scanDpr_ == dpr)
        return scan_;
    scanDpr_ = dpr;
    if (loadScan_) {
        scan_ = loadScan_(Sheet(), dpr);
    } else if (dpr > 1.0) {
        scan_ = DrawSheet(Sheet(), 2);
        scan_.setDevicePixelRatio(2.0);
    } else {
        scan_ = QImage(Sheet() == 1 ? QStringLiteral(":/sheets/sheet1.bmp")
                                    : QStringLiteral(":/sheets/sheet2.bmp"));
    }
    // The embedded scans are grey, their palette entry n the grey n: read as grey bytes where
    // they lie, with no copy at start and no palette look-up in each paint.
    if (scan_.format() == QImage::Format_Indexed8 && IsGreyRamp(scan_.colorTable()))
        scan_.reinterpretAsFormat(QImage::Format_Grayscale8);
    else if (scan_.isGrayscale() && scan_.format() != QImage::Format_Grayscale8)
        scan_.convertTo(QImage::Format_Grayscale8);
    return scan_;
}

BoxLetters::Colours SheetView::Colours() const {
    // The letters are black on white whatever the desktop's colours, as on paper; only the
    // selection follows the desktop.
    const QPalette& p = palette();
    return {Qt::white, Qt::black, p.color(QPalette::Active, QPalette::Highlight),
            p.color(QPalette::Active, QPalette::HighlightedText)};
}

void SheetView::SetCurrentBox(int index) {
    if (index < 1 || index > geometry_.BoxCount())
        return;
    selected_ = true;
    preedit_.clear();
    if (index == current_) {
        UpdateBox(index);
        return;
    }
    UpdateBox(std::exchange(current_, index));
    UpdateBox(current_);
    RestartBlink();
    updateMicroFocus();
    if (hasFocus())
        TellFocus();
    emit CurrentBoxChanged(current_);
}

void SheetView::SetSelected(bool selected) {
    if (selected_ == selected)
        return;
    selected_ = selected;
    UpdateBox(current_);
}

void SheetView::SetTint(int index, bool on) {
    if (index < 1 || index > geometry_.BoxCount() || tints_[std::size_t(index - 1)] == on)
        return;
    tints_[std::size_t(index - 1)] = on;
    UpdateBox(index);
}

void SheetView::SetFlag(int index, Flag flag) {
    if (index < 1 || index > geometry_.BoxCount() || flags_[std::size_t(index - 1)] == flag)
        return;
    flags_[std::size_t(index - 1)] = flag;
    UpdateBox(index);
}

void SheetView::UpdateBox(int index) {
    update(geometry_.Box(index));
}

void SheetView::BoxesChanged(const QList<CellRef>& boxes) {
    for (const CellRef& box : boxes)
        if (box.sheet == Sheet()) {
            UpdateBox(box.index);
            TellBoxText(this, box.index);
        }
}

void SheetView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& scan = Scan();
    // Only the part to paint is scaled, so a zoomed sheet costs what the screen shows; the
    // source rectangle is in the scan's own pixels, which a sharp scan has more of.
    if (Zoom() != 100)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal k = scan.devicePixelRatio() * 100.0 / Zoom();
    const QRect r = event->rect();
    painter.drawImage(QRectF(r), scan, QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
    const QRegion& region = event->region();
    for (int i = 1; i <= geometry_.BoxCount(); ++i) {
        const QRect& box = geometry_.Box(i);
        if (r.intersects(box) && region.intersects(box))
            PaintBox(painter, i);
    }
}

// As each box's line edit painted itself: the letter on white (selected in the focused box
// after a move by key), the caret, then the tint of a copy, the check's frame and the focus
// frame over it.
void SheetView::PaintBox(QPainter& painter, int index) {
    const QRect& box = geometry_.Box(index);
    const bool focused = index == current_ && hasFocus();
    const QString text = BoxText(index);
    if (focused && !preedit_.isEmpty()) {
        letters_.Draw(painter, box, preedit_, true);
    } else {
        painter.drawPixmap(box.topLeft(),
                           letters_.Tile(text, box.size(), devicePixelRatioF(), focused && selected_));
        // The caret inverts what it covers, as QTextLayout draws it: black on white, and
        // visible over the selection too.
        if (focused && caretOn_) {
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
            painter.fillRect(Caret(), Qt::black);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
    if (!focused && !tints_[std::size_t(index - 1)] && flags_[std::size_t(index - 1)] == Flag::None)
        return;
    if (tints_[std::size_t(index - 1)])
        painter.fillRect(box, TintColour());
    const qreal pen = SheetGeometry::FrameWidth(box);
    const QRectF inside = QRectF(box).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    painter.setBrush(Qt::NoBrush);
    if (const Flag flag = flags_[std::size_t(index - 1)]; flag != Flag::None) {
        painter.setPen(QPen(flag == Flag::Error ? QColor(220, 0, 0) : QColor(230, 150, 0), pen));
        painter.drawRect(inside);
    }
    if (focused) {
        painter.setPen(QPen(QColor(0, 102, 204), pen));
        painter.drawRect(inside);
    }
}

// As the line edit clipped it: never outside the box, though the font's line is taller.
QRectF SheetView::Caret() const {
    const QRect& box = geometry_.Box(current_);
    const QString text = BoxText(current_);
    return letters_.Caret(text, box.size(), int(text.size())).translated(box.topLeft()).intersected(box);
}

void SheetView::Blink() {
    caretOn_ = !caretOn_;
    UpdateBox(current_);
}

void SheetView::RestartBlink() {
    caretOn_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash >= 2)
        blink_.start(flash / 2);
    else
        blink_.stop();
}

void SheetView::TellFocus() const {
    TellBoxFocus(this, current_);
}

void SheetView::Give(int index, const QString& text, BoxTextSource source) {
    if (input_ && index)
        input_->BoxText({Sheet(), index}, text, source);
}

bool SheetView::event(QEvent* event) {
    // Keys a line edit kept from the window's shortcuts stay the box's: typing, erasing,
    // moving within the box, and the paste.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool typed = !key->text().isEmpty() && key->text().front().isPrint();
        const bool editing = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                             key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
        if ((!command && (typed || editing)) || key->matches(QKeySequence::Paste)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void SheetView::keyPressEvent(QKeyEvent* event) {
    RestartBlink();
    UpdateBox(current_);
    if (input_ && input_->BoxKey({Sheet(), current_}, *event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Give(current_, QGuiApplication::clipboard()->text(QClipboard::Clipboard), BoxTextSource::Paste);
        event->accept();
        return;
    }
    event->ignore();
}

void SheetView::inputMethodEvent(QInputMethodEvent* event) {
    const QString preedit = event->preeditString();
    if (preedit != preedit_) {
        preedit_ = preedit;
        UpdateBox(current_);
    }
    if (!event->commitString().isEmpty())
        Give(current_, event->commitString(), BoxTextSource::InputMethod);
    event->accept();
}

QVariant SheetView::inputMethodQuery(Qt::InputMethodQuery query) const {
    const QRect& box = geometry_.Box(current_);
    const QString text = BoxText(current_);
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return Caret().toAlignedRect();
    case Qt::ImAnchorRectangle:
        return box;
    case Qt::ImFont:
        return letters_.Font();
    case Qt::ImCursorPosition:
        return int(text.size());
    case Qt::ImAnchorPosition:
        return selected_ ? 0 : int(text.size());
    case Qt::ImSurroundingText:
        return text;
    case Qt::ImCurrentSelection:
        return selected_ ? text : QString();
    case Qt::ImMaximumTextLength:
        return 1;
    case Qt::ImHints:
        return int(Qt::ImhNoPredictiveText);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void SheetView::mousePressEvent(QMouseEvent* event) {
    const int box = geometry_.BoxAt(event->position().toPoint());
    pressed_ = event->button() == Qt::LeftButton ? box : 0;
    if (!box) {
        event->ignore();
        return;
    }
    // A click places the caret: nothing is selected, as in a line edit clicked.
    SetCurrentBox(box);
    selected_ = false;
    setFocus(Qt::MouseFocusReason);
    UpdateBox(box);
}

void SheetView::mouseReleaseEvent(QMouseEvent* event) {
    const int box = geometry_.BoxAt(event->position().toPoint());
    // The X11 middle-button paste of the selection is a paste like any other.
    if (event->button() == Qt::MiddleButton && box && QGuiApplication::clipboard()->supportsSelection()) {
        Give(box, QGuiApplication::clipboard()->text(QClipboard::Selection), BoxTextSource::SelectionPaste);
        return;
    }
    const bool click = event->button() == Qt::LeftButton && box && box == pressed_;
    pressed_ = 0;
    if (click && input_)
        input_->BoxClicked({Sheet(), box});
}

void SheetView::mouseMoveEvent(QMouseEvent* event) {
    const Qt::CursorShape shape =
        geometry_.BoxAt(event->position().toPoint()) ? Qt::IBeamCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
    QWidget::mouseMoveEvent(event);
}

void SheetView::contextMenuEvent(QContextMenuEvent* event) {
    const int box = event->reason() == QContextMenuEvent::Mouse ? geometry_.BoxAt(event->pos()) : current_;
    if (!box) {
        event->ignore();
        return;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* paste = menu->addAction(QCoreApplication::translate("QLineEdit", kQtPaste) + QLatin1Char('\t') +
                                     QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText));
    paste->setObjectName(QStringLiteral("edit-paste"));
    paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    connect(paste, &QAction::triggered, this, [this, box] {
        Give(box, QGuiApplication::clipboard()->text(QClipboard::Clipboard), BoxTextSource::Paste);
    });
    menu->popup(event->globalPos());
}

void SheetView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void SheetView::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasText() && geometry_.BoxAt(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SheetView::dropEvent(QDropEvent* event) {
    const int box = geometry_.BoxAt(event->position().toPoint());
    if (!box || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    Give(box, event->mimeData()->text(), BoxTextSource::Drop);
    event->acceptProposedAction();
}

void SheetView::focusInEvent(QFocusEvent* event) {
    // Coming in by Tab or Shift+Tab from another widget starts at the sheet's first or last
    // box, as the focus chain of the boxes did.
    if (event->reason() == Qt::TabFocusReason)
        SetCurrentBox(1);
    else if (event->reason() == Qt::BacktabFocusReason)
        SetCurrentBox(geometry_.BoxCount());
    selected_ = event->reason() != Qt::MouseFocusReason;
    RestartBlink();
    UpdateBox(current_);
    TellFocus();
    QWidget::focusInEvent(event);
}

void SheetView::focusOutEvent(QFocusEvent* event) {
    blink_.stop();
    preedit_.clear();
    UpdateBox(current_);
    QWidget::focusOutEvent(event);
}

// Tab and Shift+Tab go to the next or previous box; past the sheet's ends, to the window's
// next widget, or round to the sheet's other end where there is none. A sheet being hidden
// passes the focus on as any widget does.
bool SheetView::focusNextPrevChild(bool next) {
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    const int to = current_ + (next ? 1 : -1);
    if (to >= 1 && to <= geometry_.BoxCount()) {
        SetCurrentBox(to);
        return true;
    }
    if (QWidget::focusNextPrevChild(next) && QApplication::focusWidget() != this)
        return true;
    SetCurrentBox(next ? 1 : geometry_.BoxCount());
    return true;
}

void SheetView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        letters_.SetColours(Colours());
    QWidget::changeEvent(event);
}
