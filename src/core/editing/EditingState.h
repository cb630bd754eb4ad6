#pragma once
// The form's editing state: the texts of every box, the undo history, and whether the form
// counts as saved. Every change to a box goes through Write (or Undo and Redo), which adds
// the tear-off copies, records the undo step and tells the window once; the window's boxes
// only show what this holds.
#include "cells/TearOff.h"
#include "declfile/Declaration.h"

#include <QUndoStack>
#include <functional>
#include <span>
#include <vector>

enum class EditKind {
    Typed,       // characters typed into one field in a row make one step
    Erased,      // a run of Delete or Backspace makes one step
    TypedOver,   // a clicked full box corrected: a step of its own
    Pasted,      // a paste or a drop: gathered into one step by BeginStep and EndStep
    Cleared,     // a field emptied at once
    HostDetails, // the kept host details filled in
    Passport,    // the guest's fields filled from a passport's zone
    Assigned,    // the program's own writing (a file read, a restore, the next guest): no
                 // step, and the steps before it can no longer be undone
};

struct BoxText {
    CellRef box;
    QString text;
};

struct BoxChange {
    CellRef box;
    QString before, after;
};

class EditingState {
public:
    // Told after every change, with the boxes changed (each once, in the order they first
    // changed: a tear-off copy after its source) and whether undo or redo made it.
    std::function<void(std::span<const CellRef> boxes, bool fromHistory)> OnChanged;
    // Told whenever the form starts or stops counting as saved.
    std::function<void(bool saved)> OnSavedChanged;

    EditingState();
    ~EditingState();
    EditingState(const EditingState&) = delete;
    EditingState& operator=(const EditingState&) = delete;

    [[nodiscard]] const Declaration& Texts() const { return texts_; }
    [[nodiscard]] const QString& Text(CellRef box) const { return texts_.Text(box.sheet, box.index); }

    // Whether typing, pasting, erasing, clearing and the host details also fill the tear-off
    // boxes that follow the boxes they change.
    bool CopyTearOff = true;

    // The one write path: the boxes take their texts in order (with their tear-off copies,
    // for the kinds a person makes), and the change is recorded as `kind` says. Returns
    // whether any box changed.
    bool Write(std::span<const BoxText> texts, EditKind kind);
    bool Write(CellRef box, const QString& text, EditKind kind) {
        const BoxText one{box, text};
        return Write(std::span<const BoxText>(&one, 1), kind);
    }
    // Everything written between the two is one step (a paste); they may nest.
    void BeginStep();
    void EndStep();
    // Typing after this starts a new step, even in the same field (a click, a move).
    void EndRun() { ++run_; }

    // Each returns whether there was a step to take back or do again.
    bool Undo();
    bool Redo();
    // Forgets the steps undone, as a new step would: what was taken back for good (keys a
    // passport reader typed into the boxes) must not come back by Redo.
    void DropRedo();
    [[nodiscard]] bool CanUndo() const { return history_.canUndo(); }
    [[nodiscard]] bool CanRedo() const { return history_.canRedo(); }
    [[nodiscard]] QUndoStack& History() { return history_; }

    // A new history, as after opening a file, a restore or the next guest; `saved` says
    // whether the form now counts as saved.
    void StartHistory(bool saved);
    // The form was saved: undoing or redoing back to here counts as saved again.
    void MarkSaved();
    [[nodiscard]] bool Saved() const { return !unrecorded_ && history_.isClean(); }

    // The most steps kept: enough for a whole form typed field by field, and bounded.
    static constexpr int kHistoryLimit = 400;

private:
    class Step;
    friend class Step;
    // Sets the texts, records them in `into` and the boxes in `boxes`; no history, no notice.
    void Set(CellRef box, const QString& text, std::vector<BoxChange>& into, std::vector<CellRef>& boxes);
    void Apply(const std::vector<BoxChange>& changes, bool back);
    void Tell(const std::vector<CellRef>& boxes, bool fromHistory);
    void TellSaved();

    Declaration texts_;
    QUndoStack history_;
    bool unrecorded_ = false; // changed in a way no step can take back
    bool lastSaved_ = true;
    int depth_ = 0;
    std::vector<BoxChange> pending_;
    std::vector<CellRef> pendingBoxes_;
    int run_ = 0;
};
