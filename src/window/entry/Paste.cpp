// A paste is typing: each character goes to the box that has the focus as a key press, so
// the upper-casing, the refusals, the advance, the hand-off to the back sheet, the tear-off
// copies and the change events are the keyboard's own. A box never holds more than one
// character.
#include "Unit1.h"

#include "declfile/Autosave.h"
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

} // namespace

void TForm1::CellPaste(TCellEdit* cell, const QString& text) {
    if (!CellOf(cell).first)
        return;
    // The context menu's Paste may come back to a box that lost the focus to the menu.
    if (QApplication::focusWidget() != cell)
        cell->SetFocus();
    // However many boxes it fills, a paste is one change for the autosave: none of its
    // writes may catch it half done.
    if (Autosave1)
        Autosave1->Hold();
    const auto release = qScopeGuard([this] {
        if (Autosave1)
            Autosave1->Release();
    });
    int dropped = 0;
    bool lastBoxTyped = false;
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
        const QString character = QString::fromUcs4(&c, 1);
        if (NormalizeTyped(character).isEmpty()) {
            ++dropped;
            continue;
        }
        auto* box = static_cast<TCellEdit*>(focused);
        const QString before = box->Text();
        PressKey(focused, c == u' ' ? Qt::Key_Space : 0, character);
        // A box that kept its text and the focus refused the character, as it would every
        // one after it.
        if (QApplication::focusWidget() == focused && box->Text() == before)
            break;
        lastBoxTyped = sheet == 2 && index == kSheet2Cells;
    }
    if (dropped)
        StatusBar1->showMessage(
            tr("Pasted characters left out, as a declaration file cannot hold them: %n.", nullptr, dropped),
            10000);
}

void TForm1::Typeoveraclickedbox1Click(QObject*) {
    TypeOver = Typeoveraclickedbox1->isChecked();
    AppSettings().setValue(QStringLiteral("entry/typeOver"), TypeOver);
}

bool TForm1::TypeOverSetting() {
    return AppSettings().value(QStringLiteral("entry/typeOver"), true).toBool();
}
