#include "platform/CellEdit.h"

#include "Errors.h"
#include "cells/Layout.h"
#include "declfile/BrgFormat.h"
#include "declfile/CodePage.h"
#include "editing/Typing.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

TCellEdit::TCellEdit(QWidget* parent) : QLineEdit(parent) {
    // A cell paints its whole box white, so the sheet picture under it need not be repainted
    // for every keystroke or focus change.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The one-character limit is set when the cell takes the focus, the only time the user
    // can type into it: setting it on 1309 new cells doubled the window's start-up time.
    // textEdited fires for the user's edits only; program assignments dispatch themselves.
    connect(this, &QLineEdit::textEdited, this, &TCellEdit::UserEdited);
}

std::uint16_t TCellEdit::VirtualKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<std::uint16_t>(qtKey);
    return 0;
}

// The line edit's own length limit also cuts assigned text, so the limit follows the text:
// a program-assigned long text stays whole, and typing can never make a cell longer.
void TCellEdit::FitLimitTo(const QString& text) {
    const int limit = std::max<qsizetype>(1, text.size());
    if (maxLength() != limit)
        setMaxLength(limit);
}

void TCellEdit::SetText(const QString& text) {
    if (text == last_)
        return;
    if (auto* owner = dynamic_cast<CellOwner*>(window()))
        owner->CellAssigned(this, text);
    // A cell of no form, or the template, holds its own text.
    ShowText(text);
    if (OnChange)
        OnChange(this); // may throw: the assigning code gets the failure
}

namespace {

// How an edit changed `before` into `after`: the characters kept in front and behind, and
// so how many it put in between.
struct EditSpan {
    qsizetype front = 0, back = 0;
};

EditSpan Span(const QString& before, const QString& after) {
    EditSpan span;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (span.front < shorter && before[span.front] == after[span.front])
        ++span.front;
    while (span.front + span.back < shorter &&
           before[before.size() - 1 - span.back] == after[after.size() - 1 - span.back])
        ++span.back;
    return span;
}

} // namespace

void TCellEdit::UserEdited(const QString& edited) {
    const QString normalized = NormalizeTyped(edited);
    QString text = normalized;
    // A user's edit never leaves more than one character, however long the text it
    // changed (a paste into an assigned text as long as the paste, a drop into a cell
    // without the focus). Taking characters out of an assigned text keeps the rest; a paste
    // over all of it keeps the first character, as in any cell; anything else is refused.
    if (text.size() > 1) {
        const EditSpan span = Span(last_, edited);
        const bool onlyTakesAway = span.front + span.back == edited.size();
        if (!onlyTakesAway)
            text = span.front == 0 && span.back == 0 && last_.size() > 1 ? text.left(1) : last_;
    }
    if (text != edited) {
        const QSignalBlocker blocker(this);
        const int cursor = std::min<int>(cursorPosition(), text.size());
        setText(text);
        setCursorPosition(cursor);
    }
    if (text.size() <= 1)
        FitLimitTo(text);
    // A letter typed over the same letter is still an edit: the focus moves on as for any
    // other, which matters where a box already holds a copy of what the user types. An
    // edit refused, or a character no declaration can hold, changes nothing.
    const bool retyped = normalized == last_ && normalized.size() == edited.size();
    if (text == last_ && !retyped)
        return;
    const QString before = std::exchange(last_, text);
    if (auto* owner = dynamic_cast<CellOwner*>(window()))
        owner->CellEdited(this, before, typingOver_);
    Dispatch(OnChange);
}

void TCellEdit::ShowText(const QString& text) {
    if (text == last_)
        return;
    const QSignalBlocker blocker(this);
    if (text.size() > maxLength() || hasFocus())
        FitLimitTo(text);
    setText(text);
    last_ = text;
}

void TCellEdit::SetTint(bool on) {
    if (tint_ == on)
        return;
    tint_ = on;
    update();
}

void TCellEdit::SetFlag(Flag flag) {
    if (flag_ == flag)
        return;
    flag_ = flag;
    update();
}

void TCellEdit::SetFocus() {
    if (!isVisible() || !isEnabled())
        throw EInvalidOperation(ErrorText(kCannotFocus));
    setFocus(Qt::OtherFocusReason);
}

// Events arrive through Qt's dispatch, which an exception must not cross.
void TCellEdit::Dispatch(const NotifyEvent& handler) {
    if (!handler)
        return;
    try {
        handler(this);
    } catch (const std::exception& e) {
        Report(e);
    }
}

void TCellEdit::Report(const std::exception& error) {
    if (auto* owner = dynamic_cast<CellOwner*>(window()))
        owner->CellHandlerFailed(error);
}

void TCellEdit::keyPressEvent(QKeyEvent* event) {
    CellKeyAnswer answer;
    if (auto* owner = dynamic_cast<CellOwner*>(window())) {
        try {
            answer = owner->CellKey(this, *event);
        } catch (const std::exception& e) {
            Report(e);
            answer.what = CellKeyAnswer::Taken;
        }
    }
    if (answer.what == CellKeyAnswer::Taken) {
        event->accept();
        return;
    }
    TypeKey(event);
}

void TCellEdit::TypeKey(QKeyEvent* event) {
    if (OnKeyDown) {
        std::uint16_t key = VirtualKey(event->key());
        try {
            OnKeyDown(this, key, event->modifiers());
        } catch (const std::exception& e) {
            Report(e);
        }
    }
    if (event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
        return;
    }
    typingOver_ = TypesOver(*event);
    if (typingOver_)
        selectAll();
    QLineEdit::keyPressEvent(event);
    typingOver_ = false;
}

// A clicked box keeps its caret, so a character typed into it has no room; correcting a
// box by clicking it and typing is what every comb-field user does, so the window may let
// the key act on the whole character. A longer, program-assigned text is edited as text.
bool TCellEdit::TypesOver(const QKeyEvent& event) const {
    if (text().size() != 1 || hasSelectedText())
        return false;
    const auto* owner = dynamic_cast<const CellOwner*>(window());
    if (!owner || !owner->TypesOver())
        return false;
    if (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace)
        return true;
    // A character no box can hold leaves the box as it is, as it would an empty one.
    const QString typed = event.text();
    return !typed.isEmpty() && typed.front().isPrint() && !NormalizeTyped(typed).isEmpty() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

// The window types a pasted text box by box; a cell on its own takes what the line edit
// gives, which the edit rules cut to one character.
void TCellEdit::Paste(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (auto* owner = dynamic_cast<CellOwner*>(window())) {
        try {
            owner->CellPaste(this, pasted);
        } catch (const std::exception& e) {
            Report(e);
        }
        return;
    }
    if (mode == QClipboard::Clipboard)
        paste();
    else
        insert(pasted);
}

void TCellEdit::dropEvent(QDropEvent* event) {
    auto* owner = dynamic_cast<CellOwner*>(window());
    if (owner && event->mimeData()->hasText()) {
        bool taken = false;
        try {
            taken = owner->CellDrop(this, event->mimeData()->text());
        } catch (const std::exception& e) {
            Report(e);
            taken = true;
        }
        if (taken) {
            event->acceptProposedAction();
            return;
        }
    }
    QLineEdit::dropEvent(event);
}

void TCellEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Newer Qt names the action; older versions tell it only by its caption, in Qt's own
    // translation (held in a variable so that our translation does not take it up).
    static const char* const qtPaste = "&Paste";
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().startsWith(QLineEdit::tr(qtPaste))) {
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    menu->popup(event->globalPos());
}

void TCellEdit::focusInEvent(QFocusEvent* event) {
    FitLimitTo(text());
    QLineEdit::focusInEvent(event);
    // Any focus but a mouse press selects the content, so the next character replaces it.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

// The focused box is framed, so an empty one shows at a glance, a box holding a copy is
// tinted, and a box the check finds fault with gets a red or amber frame (the focus frame
// over it). Only the screen shows any of them: every output is drawn from the texts, never from
// the cells.
void TCellEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasFocus() && !tint_ && flag_ == Flag::None)
        return;
    QPainter painter(this);
    if (tint_)
        painter.fillRect(rect(), QColor(255, 190, 0, 48));
    // The frames are as wide as the box is zoomed: 2 pixels at the sheet's own size.
    const qreal pen = std::max(1.0, 2.0 * height() / kCellHeight);
    const QRectF inside = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    painter.setBrush(Qt::NoBrush);
    if (flag_ != Flag::None) {
        painter.setPen(QPen(flag_ == Flag::Error ? QColor(220, 0, 0) : QColor(230, 150, 0), pen));
        painter.drawRect(inside);
    }
    if (!hasFocus())
        return;
    painter.setPen(QPen(QColor(0, 102, 204), pen));
    painter.drawRect(inside);
}

void TCellEdit::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TCellEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The X11 middle-button paste of the selection is a paste like any other.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        rect().contains(event->position().toPoint())) {
        Paste(QClipboard::Selection);
        return;
    }
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLineEdit::mouseReleaseEvent(event);
    if (click)
        Dispatch(OnClick);
}
