// The tear-off parts fill themselves from the main parts. Only what the user does copies:
// typing, pasting, the field keys and the host details; the form's editing state makes the
// copies. Reading a file copies nothing, since the file's own tear-off lines are the truth.
#include "Unit1.h"

#include "cells/TearOff.h"
#include "platform/Settings.h"

namespace {
const QString kCopySetting = QStringLiteral("tearOff/copy");
} // namespace

// A following box is tinted while its field holds its source's text as a whole; any change
// to either can start or end that, for every box of the field.
void TForm1::ShowLink(CellRef changed) {
    const auto text = [this](CellRef box) { return Edits.Text(box); };
    const auto tint = [&](CellRef follower) {
        const bool matching = FollowerFieldState(follower, text).matching;
        for (int i : FieldBoxes(follower))
            View(follower.sheet)->SetTint(i, matching && !Edits.Text({follower.sheet, i}).isEmpty());
    };
    if (SourceOf(changed).index)
        tint(changed);
    const Followers followers = FollowersOf(changed);
    for (const CellRef& f : followers.All())
        tint(f);
}

void TForm1::Filltearoffparts1Click(QObject*) {
    Edits.CopyTearOff = Filltearoffparts1->isChecked();
    AppSettings().setValue(kCopySetting, Edits.CopyTearOff);
}

bool TForm1::TearOffSetting() {
    return AppSettings().value(kCopySetting, true).toBool();
}
