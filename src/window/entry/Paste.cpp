// A paste is typing: each character goes to the box that has the focus as a key press, so
// the upper-casing, the refusals, the advance, the hand-off to the back sheet, the tear-off
// copies and the change events are the keyboard's own. A box never holds more than one
// character.
#include "Unit1.h"

#include "cells/Fields.h"
#include "declfile/Autosave.h"
#include "editing/FieldTyping.h"
#include "passport/Mrz.h"
#include "passport/PassportFile.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStatusBar>

namespace {

void PressKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

bool IsLineBreak(char32_t c) {
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7f;
}

// Characters named on the status line, each in quotes; one that does not show is named by
// its code.
QString Shown(const QStringList& characters) {
    QStringList named;
    for (const QString& c : characters) {
        const char32_t code = c.toUcs4().value(0);
        named << (QChar::isPrint(code) ? u'"' + c + u'"'
                                       : QStringLiteral("U+%1").arg(uint(code), 4, 16, QChar(u'0')).toUpper());
    }
    return named.join(QStringLiteral(", "));
}

// A whole date or telephone number pasted into its field, as the digits that fill the
// field from its first box, wherever in it the focus stood: a date's day, month and year, a
// telephone without its signs and its +7. A part of a telephone is typed where it is pasted;
// a number from abroad too long for the boxes is not pasted at all (`foreign`).
std::optional<QString> WholeField(const Field& field, const QString& pasted, bool& foreign) {
    foreign = false;
    if (field.kind == FieldKind::Date)
        return PastedDate(pasted);
    if (IsPhone(field))
        if (std::optional<PhoneDigits> phone = PastedPhone(pasted, field.BoxCount())) {
            foreign = phone->foreignTooLong;
            if (!foreign && phone->digits.size() == field.BoxCount())
                return phone->digits;
        }
    return std::nullopt;
}

} // namespace

void TForm1::CellPaste(TCellEdit* cell, const QString& pasted) {
    if (!CellOf(cell).first)
        return;
    // A passport's zone copied from a reader's program or an e-mail is the guest, not 88
    // characters for the boxes.
    if (const QString zone = ZoneLinesIn(pasted); LooksLikeMrz(zone)) {
        OpenPassportDialog(zone);
        return;
    }
    QString text = pasted;
    if (TypeByField)
        if (const Field* field = FieldAt(CellOf(cell).first, CellOf(cell).second)) {
            bool foreign = false;
            if (const std::optional<QString> digits = WholeField(*field, pasted, foreign)) {
                text = *digits;
                cell = Cell(field->sheet, field->FirstBox());
                CurrentCell = field->FirstBox();
            } else if (foreign) {
                SayPassing(tr("%1: %2").arg(field->Label(), ForeignPhoneLeftOut(pasted, field->BoxCount())), 10000);
                return;
            }
        }
    // The context menu's Paste may come back to a box that lost the focus to the menu.
    if (QApplication::focusWidget() != cell)
        cell->SetFocus();
    // However many boxes it fills, a paste is one change for the autosave, none of whose
    // writes may catch it half done, and one step to undo.
    if (Autosave1)
        Autosave1->Hold();
    Edits.EndRun();
    Edits.BeginStep();
    const auto release = qScopeGuard([this] {
        Edits.EndStep();
        if (Autosave1)
            Autosave1->Release();
    });
    QStringList unheld, untaken;
    FoldedText folds;
    bool lastBoxTyped = false, full = false;
    const QList<uint> points = text.toUcs4();
    for (qsizetype k = 0; k < points.size(); ++k) {
        const char32_t c = points[k];
        QWidget* focused = QApplication::focusWidget();
        const auto [sheet, index] = CellOf(focused);
        // The back's last box ends the form; typing on would only overwrite it.
        if (!sheet || lastBoxTyped)
            break;
        if (IsLineBreak(c)) {
            if (c == u'\r' && k + 1 < points.size() && points[k + 1] == u'\n')
                ++k;
            PressKey(focused, Qt::Key_Return, QString());
            continue;
        }
        if (IsControl(c))
            continue;
        const Field* field = FieldAt(sheet, index);
        if (TypeByField && field && field->kind == FieldKind::Date && c < 0x10000 && IsDateSeparator(QChar(c))) {
            PressKey(focused, 0, QString(QChar(c)));
            continue;
        }
        const QString character = QString::fromUcs4(&c, 1);
        const QString folded = TypeByField ? FoldChar(c) : NormalizeTyped(character);
        if (folded.isEmpty()) {
            if (!unheld.contains(character))
                unheld << character;
            continue;
        }
        if (TypeByField && folded != character && folded.toUpper() != character.toUpper())
            if (!folds.folds.contains({character, folded}))
                folds.folds.append({character, folded});
        auto* box = static_cast<TCellEdit*>(focused);
        const QString before = box->Text();
        refused_ = refusedFull_ = false;
        PressKey(focused, c == u' ' ? Qt::Key_Space : 0, character);
        // What the box's field refuses is left out; once the field before is full, the rest
        // was meant for it and goes no further.
        if (refused_) {
            full = refusedFull_;
            if (full)
                break;
            if (!untaken.contains(character))
                untaken << character;
            continue;
        }
        // A box that kept its text and the focus refused the character, as it would every
        // one after it.
        if (QApplication::focusWidget() == focused && box->Text() == before)
            break;
        lastBoxTyped = sheet == 2 && index == kSheet2Cells;
    }
    if (full)
        return;
    QStringList notes;
    if (!unheld.isEmpty())
        notes << tr("Pasted characters left out, as a declaration file cannot hold them: %1.")
                     .arg(Shown(unheld));
    if (!untaken.isEmpty())
        notes << tr("Pasted characters left out, as their boxes do not take them: %1.").arg(Shown(untaken));
    if (!notes.isEmpty())
        SayPassing(notes.join(u' '), 10000);
    else if (!folds.folds.isEmpty())
        SayFolded(folds);
}

bool TForm1::CellDrop(TCellEdit* cell, const QString& text) {
    if (!TypeByField || !CellOf(cell).first)
        return false;
    CurrentCell = CellOf(cell).second;
    Edits.EndRun();
    cell->SetFocus();
    CellPaste(cell, text);
    return true;
}

void TForm1::Typeoveraclickedbox1Click(QObject*) {
    TypeOver = Typeoveraclickedbox1->isChecked();
    AppSettings().setValue(QStringLiteral("entry/typeOver"), TypeOver);
}

bool TForm1::TypeOverSetting() {
    return AppSettings().value(QStringLiteral("entry/typeOver"), true).toBool();
}
