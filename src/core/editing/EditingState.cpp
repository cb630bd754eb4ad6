#include "editing/EditingState.h"

#include "cells/Fields.h"

#include <QUndoCommand>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Which boxes a list already names, by their place in the file's lines.
class Seen {
public:
    bool Add(CellRef box) {
        const std::size_t line = std::size_t(box.sheet == 1 ? box.index : kSheet1Cells + box.index);
        if (seen_[line])
            return false;
        seen_[line] = true;
        return true;
    }

private:
    std::vector<bool> seen_ = std::vector<bool>(kDeclarationLines + 1);
};

} // namespace

// One undo step: the boxes it changed, each with its text before and after, in order.
class EditingState::Step : public QUndoCommand {
public:
    Step(EditingState& state, std::vector<BoxChange> changes, EditKind kind, int run)
        : state_(state), changes_(std::move(changes)), kind_(kind), run_(run), last_(changes_.front().box) {}

    int id() const override { return kind_ == EditKind::Typed || kind_ == EditKind::Erased ? 1 : -1; }

    // Typing in one field, or erasing box by box, in a row, is one step.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const Step*>(other);
        if (next->kind_ != kind_ || next->run_ != run_)
            return false;
        const CellRef box = next->changes_.front().box;
        if (kind_ == EditKind::Typed && FieldAt(box.sheet, box.index) != FieldAt(last_.sheet, last_.index))
            return false;
        if (kind_ == EditKind::Erased && (box.sheet != last_.sheet || std::abs(box.index - last_.index) > 1))
            return false;
        changes_.insert(changes_.end(), next->changes_.begin(), next->changes_.end());
        last_ = box;
        return true;
    }

    // The changes are already in place when the step is recorded.
    void redo() override {
        if (!std::exchange(fresh_, false))
            state_.Apply(changes_, false);
    }
    void undo() override { state_.Apply(changes_, true); }

private:
    EditingState& state_;
    std::vector<BoxChange> changes_;
    EditKind kind_;
    int run_;
    CellRef last_; // the box the last merged write started at
    bool fresh_ = true;
};

EditingState::EditingState() { history_.setUndoLimit(kHistoryLimit); }

EditingState::~EditingState() {
    // The steps refer back to this state; they go first.
    history_.clear();
}

void EditingState::Set(CellRef box, const QString& text, std::vector<BoxChange>& into, std::vector<CellRef>& boxes) {
    const QString& before = Text(box);
    if (before == text)
        return;
    into.push_back({box, before, text});
    if (std::find(boxes.begin(), boxes.end(), box) == boxes.end())
        boxes.push_back(box);
    texts_.SetText(box.sheet, box.index, text);
}

bool EditingState::Write(std::span<const BoxText> texts, EditKind kind) {
    std::vector<BoxChange> changes;
    std::vector<CellRef> boxes;
    const bool copies = CopyTearOff && kind != EditKind::Assigned;
    const auto text = [this](CellRef box) { return Text(box); };
    for (const BoxText& t : texts) {
        if (Text(t.box) == t.text)
            continue;
        // A tear-off field takes the new text only while it is the copy: empty, or its
        // source's text as a whole before this change.
        Followers following;
        // Held by name: a range-for over a temporary's span outlives the temporary.
        const Followers candidates = copies ? FollowersOf(t.box) : Followers{};
        if (copies)
            for (const CellRef& f : candidates.All()) {
                const FieldState state = FollowerFieldState(f, text);
                if (state.empty || state.matching)
                    following.boxes[following.count++] = f;
            }
        Set(t.box, t.text, changes, boxes);
        for (const CellRef& f : following.All())
            Set(f, t.text, changes, boxes);
    }
    if (changes.empty())
        return false;
    if (kind == EditKind::Assigned) {
        unrecorded_ = true;
        if (history_.count())
            history_.clear();
    } else if (depth_ > 0) {
        pending_.insert(pending_.end(), changes.begin(), changes.end());
    } else {
        history_.push(new Step(*this, std::move(changes), kind, run_));
    }
    Tell(boxes, false);
    TellSaved();
    return true;
}

void EditingState::BeginStep() { ++depth_; }

void EditingState::EndStep() {
    if (depth_ == 0 || --depth_ > 0 || pending_.empty())
        return;
    history_.push(new Step(*this, std::exchange(pending_, {}), EditKind::Pasted, run_));
    ++run_;
    TellSaved();
}

void EditingState::Apply(const std::vector<BoxChange>& changes, bool back) {
    std::vector<CellRef> boxes;
    Seen seen;
    for (const BoxChange& c : changes)
        if (seen.Add(c.box))
            boxes.push_back(c.box);
    if (back)
        for (auto c = changes.rbegin(); c != changes.rend(); ++c)
            texts_.SetText(c->box.sheet, c->box.index, c->before);
    else
        for (const BoxChange& c : changes)
            texts_.SetText(c.box.sheet, c.box.index, c.after);
    Tell(boxes, true);
}

bool EditingState::Undo() {
    if (!history_.canUndo() || depth_ > 0)
        return false;
    EndRun();
    history_.undo();
    TellSaved();
    return true;
}

bool EditingState::Redo() {
    if (!history_.canRedo() || depth_ > 0)
        return false;
    EndRun();
    history_.redo();
    TellSaved();
    return true;
}

void EditingState::DropRedo() {
    if (!history_.canRedo() || depth_ > 0)
        return;
    // A pushed command that is obsolete is never kept, but the push still ends the redo part.
    auto* nothing = new QUndoCommand;
    nothing->setObsolete(true);
    history_.push(nothing);
    TellSaved();
}

void EditingState::StartHistory(bool saved) {
    history_.clear();
    pending_.clear();
    unrecorded_ = !saved;
    EndRun();
    TellSaved();
}

void EditingState::MarkSaved() {
    history_.setClean();
    unrecorded_ = false;
    EndRun();
    TellSaved();
}

void EditingState::Tell(const std::vector<CellRef>& boxes, bool fromHistory) {
    if (OnChanged)
        OnChanged(boxes, fromHistory);
}

void EditingState::TellSaved() {
    lastSaved_ = Saved();
    if (OnSavedChanged)
        OnSavedChanged(lastSaved_);
}
