#pragma once
// Alt+letter for every menu and item, in whatever language the window speaks: the letters are
// chosen from the translated captions, so no translation has to pick them by hand and no two
// items of one menu ever share one.
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// Gives every item of `menu` (and of its submenus) that has no mnemonic yet one that no
// other item of that menu has: the first letter of a word where one is free, else any letter.
// Mnemonics already there are kept. Run again after the menu changes.
void GiveMnemonics(QMenu* menu);
// The same for the menu bar's menus, and every item under them.
void GiveMnemonics(QMenuBar* bar);

// A line of a menu that only tells something (disabled, never chosen): it takes no mnemonic.
void MarkAsNote(QAction* action);

// A caption as it reads on screen: the mnemonic's marker gone, a doubled "&" one "&".
[[nodiscard]] QString WithoutMnemonic(const QString& caption);
// The mnemonic's character of `caption`, upper case, or a null QChar when it has none.
[[nodiscard]] QChar MnemonicOf(const QString& caption);
