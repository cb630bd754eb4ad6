// The tear-off parts fill themselves from the main parts. Only what the user does copies:
// typing, pasting and the field keys. Reading a file copies nothing, since the file's own
// tear-off lines are the truth. A copy moves no focus and runs no handler of the box it
// fills; a tear-off field that holds anything but the copy was edited on purpose and is left.
#include "Unit1.h"

#include "cells/TearOff.h"
#include "platform/Settings.h"

namespace {
const QString kCopySetting = QStringLiteral("tearOff/copy");
} // namespace

void TForm1::CellEdited(TCellEdit* cell, const QString& before) {
    const auto [sheet, index] = CellOf(cell);
    if (sheet)
        CopyToFollowers(sheet, index, before, cell->Text());
}

// A follower field takes the new text only while it is the user's copy: empty, or the same
// as its source as a whole before this edit. One box typed by hand anywhere in it keeps the
// whole field as the user left it, until it again matches.
void TForm1::CopyToFollowers(int sheet, int index, const QString& before, const QString& after) {
    if (!CopyTearOff)
        return;
    const CellRef edited{sheet, index};
    const auto textBefore = [&](CellRef box) { return box == edited ? before : Cell(box.sheet, box.index)->Text(); };
    const Followers followers = FollowersOf(edited);
    for (const CellRef& f : followers.All()) {
        const FieldState state = FollowerFieldState(f, textBefore);
        if (!state.empty && !state.matching)
            continue;
        Cell(f.sheet, f.index)->SetTextQuietly(after);
        Modified = true;
    }
}

// A following box is tinted while its field holds its source's text as a whole; any change
// to either can start or end that, for every box of the field.
void TForm1::ShowLink(QObject* changed) {
    const auto [sheet, index] = CellOf(qobject_cast<QWidget*>(changed));
    if (!sheet)
        return;
    const auto text = [this](CellRef box) { return Cell(box.sheet, box.index)->Text(); };
    const auto tint = [&](CellRef follower) {
        const bool matching = FollowerFieldState(follower, text).matching;
        for (int i : FieldBoxes(follower))
            Cell(follower.sheet, i)->SetTint(matching && !Cell(follower.sheet, i)->Text().isEmpty());
    };
    if (SourceOf({sheet, index}).index)
        tint({sheet, index});
    const Followers followers = FollowersOf({sheet, index});
    for (const CellRef& f : followers.All())
        tint(f);
}

void TForm1::Filltearoffparts1Click(QObject*) {
    CopyTearOff = Filltearoffparts1->isChecked();
    AppSettings().setValue(kCopySetting, CopyTearOff);
}

bool TForm1::TearOffSetting() {
    return AppSettings().value(kCopySetting, true).toBool();
}
