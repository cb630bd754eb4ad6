// The tear-off parts fill themselves from the main parts. Only what the user does copies:
// typing, pasting and the field keys. Reading a file copies nothing, since the file's own
// tear-off lines are the truth. A copy moves no focus and runs no handler of the box it
// fills; a tear-off box that holds anything but the copy was edited on purpose and is left.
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

void TForm1::CopyToFollowers(int sheet, int index, const QString& before, const QString& after) {
    if (!CopyTearOff)
        return;
    const Followers followers = FollowersOf({sheet, index});
    for (const CellRef& f : followers.All()) {
        TCellEdit* follower = Cell(f.sheet, f.index);
        const QString held = follower->Text();
        if (held != before && !held.isEmpty())
            continue;
        follower->SetTextQuietly(after);
        Modified = true;
    }
}

// A following box is tinted while it holds its source's text; any change to either can
// start or end that.
void TForm1::ShowLink(QObject* changed) {
    const auto [sheet, index] = CellOf(qobject_cast<QWidget*>(changed));
    if (!sheet)
        return;
    const auto tint = [this](CellRef follower, CellRef source) {
        const QString text = Cell(follower.sheet, follower.index)->Text();
        Cell(follower.sheet, follower.index)
            ->SetTint(!text.isEmpty() && text == Cell(source.sheet, source.index)->Text());
    };
    if (const CellRef source = SourceOf({sheet, index}); source.index)
        tint({sheet, index}, source);
    const Followers followers = FollowersOf({sheet, index});
    for (const CellRef& f : followers.All())
        tint(f, {sheet, index});
}

void TForm1::Filltearoffparts1Click(QObject*) {
    CopyTearOff = Filltearoffparts1->isChecked();
    AppSettings().setValue(kCopySetting, CopyTearOff);
}

bool TForm1::TearOffSetting() {
    return AppSettings().value(kCopySetting, true).toBool();
}
