#pragma once
// Shared fixtures: a shown, active window, recorded message boxes, answered dialogs.
#include "Unit1.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Records message boxes and answers dialogs for one test; nothing is left over after it.
struct ScriptedUi {
    ScriptedUi() {
        MessageLog::Capture(true);
        MessageLog::Clear();
        DialogAnswers::Clear();
    }
    ~ScriptedUi() {
        DialogAnswers::Clear();
        MessageLog::Clear();
        MessageLog::Capture(false);
    }
};

// A window as the user first sees it: shown, active, focus in sheet-1 cell 1.
inline std::unique_ptr<TForm1> ShownForm() {
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        ADD_FAILURE() << "window did not become active";
    QApplication::processEvents();
    return form;
}

inline QWidget* Focused() { return QApplication::focusWidget(); }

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
