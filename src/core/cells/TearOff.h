#pragma once
// The tear-off parts repeat what the main parts hold: each of their boxes follows one box
// of a main part, as the field table's copies say, and typing into that box fills the
// tear-off boxes too.
#include <QString>
#include <functional>
#include <span>

struct CellRef {
    int sheet = 0;
    int index = 0; // 0: none
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

// The box that `box` follows, or none.
[[nodiscard]] CellRef SourceOf(CellRef box);
// The boxes that follow `box` (at most two), in table order; none for most boxes.
struct Followers {
    CellRef boxes[2];
    int count = 0;
    [[nodiscard]] std::span<const CellRef> All() const { return {boxes, std::size_t(count)}; }
};
[[nodiscard]] Followers FollowersOf(CellRef box);

// A follower box's whole field (a row of boxes, or a date's day, month and year), box for
// box beside its source. `text` gives each box's text as it stands for the question.
// Matching: every box of the field holds what its source box holds. Empty: none holds any.
struct FieldState {
    bool matching = false;
    bool empty = false;
};
[[nodiscard]] FieldState FollowerFieldState(CellRef follower, const std::function<QString(CellRef)>& text);
// The boxes of the field that holds `box`, in reading order.
[[nodiscard]] std::span<const int> FieldBoxes(CellRef box);

// "follows Фамилия, section 1", for the status line; empty for a box that follows none.
[[nodiscard]] QString FollowsText(CellRef box);
