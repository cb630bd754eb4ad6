#include "cells/TearOff.h"

#include "cells/Fields.h"
#include "cells/Layout.h"

#include <QCoreApplication>
#include <array>
#include <memory>

namespace {

// Which box each box follows and which follow it, box for box from the field table's copies:
// a copy field has exactly as many boxes as its source.
struct Links {
    std::array<CellRef, kSheet1Cells + 1> source1{};
    std::array<CellRef, kSheet2Cells + 1> source2{};
    std::array<Followers, kSheet1Cells + 1> followers1{};
    std::array<Followers, kSheet2Cells + 1> followers2{};
};

const Links& TheLinks() {
    static const auto links = [] {
        auto made = std::make_unique<Links>();
        for (const Field& field : Fields()) {
            const Field* source = SourceField(field);
            if (!source)
                continue;
            const std::span<const int> from = source->Boxes();
            const std::span<const int> to = field.Boxes();
            for (std::size_t k = 0; k < to.size() && k < from.size(); ++k) {
                const CellRef box{field.sheet, to[k]};
                const CellRef src{source->sheet, from[k]};
                (box.sheet == 1 ? made->source1[std::size_t(box.index)] : made->source2[std::size_t(box.index)]) = src;
                Followers& f = src.sheet == 1 ? made->followers1[std::size_t(src.index)]
                                              : made->followers2[std::size_t(src.index)];
                if (f.count < 2)
                    f.boxes[f.count++] = box;
            }
        }
        return made;
    }();
    return *links;
}

bool OnForm(CellRef box) {
    return (box.sheet == 1 || box.sheet == 2) && box.index >= 1 && box.index <= CellCount(box.sheet);
}

// Which section of the form a main-part box belongs to, as the form numbers them.
int Section(CellRef box) {
    const Field* field = FieldAt(box.sheet, box.index);
    if (!field || field->part == FieldPart::Guest)
        return 1;
    return field->part == FieldPart::Stay ? 2 : 3;
}

} // namespace

CellRef SourceOf(CellRef box) {
    if (!OnForm(box))
        return {};
    return box.sheet == 1 ? TheLinks().source1[std::size_t(box.index)] : TheLinks().source2[std::size_t(box.index)];
}

Followers FollowersOf(CellRef box) {
    if (!OnForm(box))
        return {};
    return box.sheet == 1 ? TheLinks().followers1[std::size_t(box.index)]
                          : TheLinks().followers2[std::size_t(box.index)];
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
