/*
 * Reads, strips and hands out the "&" markers in menu captions. For one menu or bar, the letters
 * already marked are gathered first, then each item without one gets the first free letter from
 * its ranked candidates, and submenus follow by recursion. Items that already have a letter are
 * skipped, so a repeated run fills only the gaps.
 */
#include "platform/Mnemonics.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

constexpr const char* kNote = "brgMenuNote";

// Letters only: a digit is what Recent declarations number their files with.
bool Eligible(QChar c) { return c.isLetter(); }

// Where `&` would mark a character of `caption` as its mnemonic, in order of preference: word
// starts first, those of short words ("as", "из") after the others, then the other letters.
QList<qsizetype> Candidates(const QString& caption) {
    QList<qsizetype> starts, shortStarts, rest;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (!Eligible(caption[i]))
            continue;
        // A letter after a digit is inside a word too: the "n" of "2nd" ranks among the rest.
        if (i > 0 && caption[i - 1].isLetterOrNumber()) {
            rest.push_back(i);
            continue;
        }
        // A word of one or two characters is short, unless it opens the caption. "Save as" yields
        // 0, then 5, then 1, 2, 3, 6: with S taken, A is tried next and gives "Save &as".
        qsizetype end = i;
        while (end < caption.size() && caption[end].isLetterOrNumber())
            ++end;
        (end - i > 2 || i == 0 ? starts : shortStarts).push_back(i);
    }
    return starts + shortStarts + rest;
}

void GiveMnemonics(const QList<QAction*>& actions) {
    // Filled from the whole menu before any letter is given, or an early item could take one that
    // a later item already has.
    QSet<QChar> taken;
    for (const QAction* action : actions)
        if (const QChar c = MnemonicOf(action->text()); !c.isNull())
            taken.insert(c);
    for (QAction* action : actions) {
        const QString caption = action->text();
        if (action->isSeparator() || caption.isEmpty() || !MnemonicOf(caption).isNull() ||
            action->property(kNote).toBool())
            continue;
        // When every candidate is taken, the caption stays as it is, without a mnemonic.
        for (const qsizetype i : Candidates(caption)) {
            const QChar c = caption[i].toUpper();
            if (taken.contains(c))
                continue;
            taken.insert(c);
            action->setText(caption.left(i) + u'&' + caption.mid(i));
            break;
        }
    }
}

} // namespace

void MarkAsNote(QAction* action) {
    action->setEnabled(false);
    action->setProperty(kNote, true);
}

QChar MnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        // A doubled "&" is a literal one; both are skipped, so "R&&D" has no mnemonic while
        // "R&&&D" has D.
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

QString WithoutMnemonic(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Drops the marker and keeps what follows, so "&&" leaves one "&"; a lone "&" at the very
        // end stays.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

void GiveMnemonics(QMenu* menu) {
    // Each call has its own set of taken letters, so a submenu may reuse its parent's.
    GiveMnemonics(menu->actions());
    for (QAction* action : menu->actions())
        if (QMenu* sub = action->menu())
            GiveMnemonics(sub);
}

void GiveMnemonics(QMenuBar* bar) {
    GiveMnemonics(bar->actions());
    for (QAction* action : bar->actions())
        if (QMenu* menu = action->menu())
            GiveMnemonics(menu);
}
