#pragma once
// Typing into the boxes as a rule of the form, not of its widgets: given a box and a key or a
// text, it writes what the box takes through the editing state, as the step the history
// keeps, and says where the caret goes next and what the status line should say. The
// window only turns its key events into TypedKey, shows the caret where this puts it and
// shows the note.
#include "cells/TearOff.h"

#include <QString>
#include <Qt>
#include <functional>

class EditingState;
struct Field;
struct FoldedText;

// What a typed letter becomes in a box: its capital where the code page has one, and
// nothing at all for a character no box may hold (MayBeInCell): a control character or one
// a declaration file cannot store.
[[nodiscard]] QString NormalizeTyped(const QString& typed);

namespace editing {

// A key as typing reads it: Qt's key code, the modifiers held, and the text it types.
struct TypedKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// What typing made of a key, a paste or a change: whether the box's own editing should still
// act on the key, where the caret went, and a note for the status line.
struct TypingAnswer {
    // Taken: typing did all the key does; Pass: the box edits as a line edit would (Delete,
    // Backspace, Home and the like).
    bool taken = false;
    // The caret moved: the window shows that box (and brings up its sheet).
    bool moved = false;
    // A key refused by its box, and whether it was meant for the full field before it.
    bool refused = false, refusedFull = false;
    // What the status line says of this key or paste alone, and for how long; empty: nothing.
    QString note;
    int noteMs = 0;
};

// Where a box's change event sends the caret.
struct Advance {
    CellRef caret;
    bool moves = false;    // to the next box of the same sheet
    bool handsOff = false; // the front's last box: the back comes up
};

class Typing {
  public:
    explicit Typing(EditingState& edits);

    // Options > Type by field: each box takes what its field takes.
    bool ByField = true;
    // Options > Type over a clicked box: a character typed into a full box that is not
    // selected replaces its character.
    bool TypeOver = true;

    // Told of every box a character typed or an erasing key changed, in order, as soon as it
    // is written: the window raises the box's change event, which answers with Changed. Unset,
    // typing advances by itself.
    std::function<void(CellRef box)> OnTyped;

    // The caret: one box of one sheet. Its index may stand past the sheet's last box (a move
    // that failed on a sheet not on show); Arrow brings it back.
    [[nodiscard]] CellRef Caret() const { return caret_; }
    void MoveTo(CellRef box) { caret_ = box; }
    void SetCaretIndex(int index) { caret_.index = index; }
    // A click in a box: the caret stands there, and typing starts a new step.
    void Clicked(CellRef box);
    // The focus reached `box` some other way than typing's own advance: that advance is over.
    void FocusAt(CellRef box);

    // A key pressed in `box`. `selected`: the box's whole text is selected (reached by the
    // keyboard), so a character replaces it; otherwise a character goes into an empty box,
    // or over a full one when TypeOver allows. Undo, redo and Ctrl+Delete are answered here.
    TypingAnswer Key(CellRef box, const TypedKey& key, bool selected);
    // The keys that move by fields and rows once the box has seen them (Enter, Shift+Enter,
    // Up, Down, Backspace in an empty box), and Left and Right, which step the caret within
    // the sheet from where it stands.
    TypingAnswer FieldKey(CellRef box, int key, Qt::KeyboardModifiers modifiers);
    TypingAnswer Arrow(int sheet, int key);
    // Text pasted or dropped into `box`, written as one step: as the keyboard would type it,
    // a line break as Enter, a whole date or telephone number from its field's first box.
    TypingAnswer Paste(CellRef box, const QString& text, bool selected);
    // A box's text edited in the box itself (an input method, Delete, Backspace): written.
    void Edited(CellRef box, const QString& text, bool typedOver);
    // The change event of `box`: where the caret goes after it (the next box when it holds
    // one character, the back after the front's last box).
    Advance Changed(CellRef box);
    // Form > Clear field: the field that holds `box` emptied as one step, the caret on its
    // first box. False when the box has no field.
    bool ClearField(CellRef box);

    // The status line's words for letters folded as they were typed or pasted.
    [[nodiscard]] static QString FoldNote(const FoldedText& folded);

  private:
    TypingAnswer ByFieldKey(CellRef box, const TypedKey& key, bool selected);
    TypingAnswer Characters(CellRef box, const QString& text, bool selected);
    bool Character(CellRef box, QChar c, bool selected);
    bool ShiftPhone(const Field& phone, QChar digit, TypingAnswer& answer);
    void Typed(CellRef box);
    void Advanced(CellRef from, CellRef to) {
        advancedFrom_ = from;
        advancedTo_ = to;
    }

    EditingState& edits_;
    CellRef caret_;
    // Where typing's own advance took the caret, and from where: the key after it is read
    // against it (an Enter after a full field, a dot after a full day). Any other key ends it.
    CellRef advancedFrom_, advancedTo_;
};

} // namespace editing
