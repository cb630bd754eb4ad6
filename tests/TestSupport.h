#pragma once
// Shared fixtures: a shown, active window, whose dialogs and message boxes a script answers.
#include "Unit1.h"
#include "cells/Fields.h"
#include "BoxInput.h"
#include "ScriptedUi.h"
#include "platform/Mnemonics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A window as the user first sees it: shown, active, focus in sheet-1 cell 1.
inline std::unique_ptr<TForm1> ShownForm(ScriptedUi& ui) {
    if (!ui.Unanswered)
        ui.Unanswered = [](const char* what) { ADD_FAILURE() << what; };
    auto form = std::make_unique<TForm1>(ui);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        ADD_FAILURE() << "window did not become active";
    QApplication::processEvents();
    return form;
}

inline QWidget* Focused() { return QApplication::focusWidget(); }

// What a menu or an item reads on screen, without its mnemonic's marker.
inline QString Caption(const QAction* action) { return WithoutMnemonic(action->text()); }
inline QString Caption(const QMenu* menu) { return WithoutMnemonic(menu->title()); }

// Every menu of the bar and every item under it that can be chosen, with no mnemonic or with
// one another of its menu has: "menu/item: why" each.
inline QStringList MnemonicFaults(const QList<QAction*>& actions, const QString& where) {
    QStringList faults;
    QMap<QChar, QString> seen;
    for (const QAction* action : actions) {
        // A note ("Applies from the next start") is never chosen.
        if (action->isSeparator() || action->text().isEmpty() || action->property("brgMenuNote").toBool())
            continue;
        const QString name = where + '/' + Caption(action);
        const QChar key = MnemonicOf(action->text());
        if (key.isNull())
            faults << name + ": no mnemonic";
        else if (seen.contains(key))
            faults << name + ": " + QString(key) + " is also " + seen[key] + "'s";
        else
            seen[key] = Caption(action);
        if (action->menu())
            faults << MnemonicFaults(action->menu()->actions(), name);
    }
    return faults;
}

// A character every box of the field at `index` takes, typing by field or not.
inline QString TakenHere(int sheet, int index) {
    switch (FieldAt(sheet, index)->kind) {
    case FieldKind::Date:
    case FieldKind::Digits:
    case FieldKind::Inn: return QStringLiteral("1");
    case FieldKind::Mark: return QStringLiteral("X");
    default: return QStringLiteral("A");
    }
}

// Types text as key presses into whatever has the focus at each character (or into
// `target`); unlike QTest::keyClicks it takes any character, Cyrillic included.
inline void Type(const QString& text, QWidget* target = nullptr) {
    for (QChar c : text) {
        QWidget* to = target ? target : QApplication::focusWidget();
        if (!to)
            return;
        const int key = c == u' ' ? Qt::Key_Space : c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(to, &release);
    }
}
