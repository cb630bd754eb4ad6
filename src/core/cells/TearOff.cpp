#include "cells/TearOff.h"

#include "cells/Fields.h"
#include "cells/Layout.h"

#include <QCoreApplication>

namespace {

// Every tear-off row has exactly as many boxes as its source row, so copying is exact.
constexpr TearOffLink kLinks[] = {
    {{1, 434}, 104, {1, 1}},  // surname, given name and patronymic, citizenship
    {{1, 538}, 10, {1, 105}}, // birth date, the two sex boxes
    {{1, 548}, 24, {1, 181}}, // identity document: kind, series, number
    {{1, 572}, 152, {2, 1}},  // address of stay: region to flat
    {{1, 724}, 8, {1, 293}},  // stay until
    {{2, 501}, 8, {1, 293}},  // departure, taken as the stay-until date
    {{2, 509}, 70, {1, 1}},   // surname, given name and patronymic
};

// Which section of the form a main-part box belongs to, as the form numbers them.
int Section(CellRef box) {
    if (box.sheet == 1)
        return 1;
    return box.index <= 162 ? 2 : 3;
}

} // namespace

std::span<const TearOffLink> TearOffLinks() {
    return kLinks;
}

CellRef SourceOf(CellRef box) {
    for (const TearOffLink& link : kLinks)
        if (box.sheet == link.first.sheet && box.index >= link.first.index &&
            box.index < link.first.index + link.count)
            return {link.source.sheet, link.source.index + (box.index - link.first.index)};
    return {};
}

Followers FollowersOf(CellRef box) {
    Followers out;
    for (const TearOffLink& link : kLinks)
        if (box.sheet == link.source.sheet && box.index >= link.source.index &&
            box.index < link.source.index + link.count && out.count < 2)
            out.boxes[out.count++] = {link.first.sheet, link.first.index + (box.index - link.source.index)};
    return out;
}

std::span<const int> FieldBoxes(CellRef box) {
    const Field* field = FieldAt(box.sheet, box.index);
    return field ? field->Boxes() : std::span<const int>();
}

// Box for box, not box by box: a digit that matches by chance (31.10 against 31.12) must not
// make a hand-typed date take the source's next change.
FieldState FollowerFieldState(CellRef follower, const std::function<QString(CellRef)>& text) {
    FieldState state{true, true};
    for (int index : FieldBoxes(follower)) {
        const CellRef box{follower.sheet, index};
        const CellRef source = SourceOf(box);
        const QString held = text(box);
        if (!held.isEmpty())
            state.empty = false;
        if (!source.index || held != text(source))
            state.matching = false;
    }
    return state;
}

QString FollowsText(CellRef box) {
    const CellRef source = SourceOf(box);
    if (!source.index)
        return {};
    return QCoreApplication::translate("TearOff", "follows %1, section %2")
        .arg(QString::fromUtf8(RunOf(source.sheet, source.index)->label), QString::number(Section(source)));
}
