#include "editing/Typing.h"

#include "cells/Fields.h"
#include "cells/Moves.h"
#include "declfile/BrgFormat.h"
#include "declfile/CodePage.h"
#include "declfile/Folding.h"
#include "editing/EditingState.h"
#include "editing/FieldTyping.h"
#include "import/FieldValues.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QScopeGuard>
#include <utility>

QString NormalizeTyped(const QString& typed) {
    QString out;
    out.reserve(typed.size());
    for (QChar c : typed) {
        if (!MayBeInCell(c))
            continue;
        const QChar upper = c.toUpper();
        out += InCodePage(upper) ? upper : c;
    }
    return out;
}

// The notes were the window's before they were typing's: they keep its context, and so their
// translations.
namespace editing {

namespace {

constexpr int kNoteMs = 5000;
constexpr int kPasteNoteMs = 10000;

bool Matches(const TypedKey& key, QKeySequence::StandardKey standard) {
    const int combined =
        (key.modifiers.toInt() | key.key) & ~int((Qt::KeypadModifier | Qt::GroupSwitchModifier).toInt());
    return QKeySequence::keyBindings(standard).contains(QKeySequence(combined));
}

// A key that types a character rather than moving, erasing or commanding.
bool TypesCharacter(const TypedKey& key) {
    return !key.text.isEmpty() && key.text.front() >= u' ' && key.text.front() != u'\x7f' &&
           !(key.modifiers & (Qt::ControlModifier | Qt::MetaModifier));
}

bool Filled(const EditingState& edits, const Field& field) {
    for (int box : field.Boxes())
        if (edits.Text({field.sheet, box}).isEmpty())
            return false;
    return true;
}

bool IsLineBreak(char32_t c) {
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7f;
}

// Characters named on the status line, each in quotes; one that does not show is named by
// its code.
QString Shown(const QStringList& characters) {
    QStringList named;
    for (const QString& c : characters) {
        const char32_t code = c.toUcs4().value(0);
        named << (QChar::isPrint(code)
                      ? u'"' + c + u'"'
                      : QStringLiteral("U+%1").arg(uint(code), 4, 16, QChar(u'0')).toUpper());
    }
    return named.join(QStringLiteral(", "));
}

// A whole date or telephone number pasted into its field, as the digits that fill the
// field from its first box, wherever in it the caret stood: a date's day, month and year, a
// telephone without its signs and its +7. A part of a telephone is typed where it is pasted;
// a number from abroad too long for the boxes is not pasted at all (`foreign`).
std::optional<QString> WholeField(const Field& field, const QString& pasted, bool& foreign) {
    foreign = false;
    if (field.kind == FieldKind::Date)
        return PastedDate(pasted);
    // «Национальный паспорт» from an e-mail is the kind the boxes name, not eleven letters of
    // it spilling into the series and number.
    if (IsDocumentType(field))
        return ShortDocumentName(pasted.trimmed());
    if (IsPhone(field))
        if (std::optional<PhoneDigits> phone = PastedPhone(pasted, field.BoxCount())) {
            foreign = phone->foreignTooLong;
            if (!foreign && phone->digits.size() == field.BoxCount())
                return phone->digits;
        }
    return std::nullopt;
}

// Whether the last character but spaces is a line break.
bool EndsInLineBreak(const QString& text) {
    for (qsizetype i = text.size(); i-- > 0;) {
        if (text[i] == u'\n' || text[i] == u'\r')
            return true;
        if (!text[i].isSpace())
            return false;
    }
    return false;
}

int LastBox(int sheet) {
    return sheet == 1 ? kSheet1Cells : kSheet2Cells;
}

} // namespace

Typing::Typing(EditingState& edits) : edits_(edits) {}

void Typing::Clicked(CellRef box) {
    caret_ = box;
    Advanced({}, {});
    edits_.EndRun();
}

void Typing::FocusAt(CellRef box) {
    if (advancedTo_ != box)
        Advanced({}, {});
}

TypingAnswer Typing::Key(CellRef box, const TypedKey& key, bool selected) {
    TypingAnswer answer;
    const bool ctrl = key.modifiers & Qt::ControlModifier;
    if (Matches(key, QKeySequence::Undo)) {
        edits_.Undo();
        answer.taken = true;
        return answer;
    }
    if (Matches(key, QKeySequence::Redo) || (ctrl && key.key == Qt::Key_Y)) {
        edits_.Redo();
        answer.taken = true;
        return answer;
    }
    if (ctrl && (key.key == Qt::Key_Delete || key.key == Qt::Key_Backspace)) {
        answer.taken = true;
        answer.moved = ClearField(box);
        return answer;
    }
    // Typing a character or erasing one goes on a step; any other key ends it.
    const bool typing = !key.text.isEmpty() && key.text.front() >= u' ' && !ctrl;
    if (!typing && key.key != Qt::Key_Delete && key.key != Qt::Key_Backspace)
        edits_.EndRun();
    if (ByField)
        return ByFieldKey(box, key, selected);
    Advanced({}, {});
    if (!TypesCharacter(key))
        return answer;
    return Characters(box, NormalizeTyped(key.text), selected);
}

TypingAnswer Typing::ByFieldKey(CellRef box, const TypedKey& key, bool selected) {
    TypingAnswer answer;
    // Read once: the key ends it, and what the key types may start a new one.
    const CellRef from = std::exchange(advancedFrom_, {});
    const CellRef to = std::exchange(advancedTo_, {});
    const bool arrivedByItself = to == box && from.index;
    const Field* field = FieldAt(box.sheet, box.index);
    const bool enter = key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
    // The Enter that finishes a field typing already left does not skip the next one.
    if (enter && !(key.modifiers & Qt::ShiftModifier) && arrivedByItself &&
        FieldAt(from.sheet, from.index) != field) {
        answer.taken = true;
        return answer;
    }
    if (!TypesCharacter(key))
        return answer;
    if (!field)
        return Characters(box, NormalizeTyped(key.text), selected);
    answer.taken = true;
    const QString& typed = key.text;
    if (field->kind == FieldKind::Date && typed.size() == 1 && IsDateSeparator(typed.front())) {
        const FieldRun* run = RunIn(*field, box.index);
        const CellRef first{box.sheet, run->first};
        // One digit of a day or a month: it gets its leading zero and the next part comes.
        // The second box may still hold a digit of the date being typed over, but the caret
        // came from the first box by itself, so that digit is not part of what was typed.
        const bool justTypedFirst = arrivedByItself && from == first;
        if (run->last == run->first + 1 && box.index == run->last && edits_.Text(first).size() == 1 &&
            (edits_.Text(box).isEmpty() || justTypedFirst)) {
            const BoxText padded[] = {{first, QStringLiteral("0")}, {box, edits_.Text(first)}};
            edits_.Write(padded, EditKind::Typed);
            const CellRef next{box.sheet, box.index + 1};
            Advanced(box, next);
            caret_ = next;
            answer.moved = true;
        }
        // Anywhere else, and after a part the caret left by itself, a separator does nothing.
        return answer;
    }
    // A number typed with its 8 or 7 comes to the next field with one digit too many; that
    // field may take digits (the organisation's name after the host's telephone), but the
    // digit was the telephone's.
    if (const Field* left = arrivedByItself ? FieldAt(from.sheet, from.index) : nullptr;
        left && left != field && IsPhone(*left) && typed.size() == 1 &&
        ShiftPhone(*left, typed.front(), answer)) {
        Advanced(from, to);
        return answer;
    }
    const FoldedText folded = FoldToCodePage(typed);
    QString taken;
    for (QChar c : folded.text)
        taken += TakenBy(field->kind, c);
    if (folded.text.isEmpty() || taken.size() != folded.text.size()) {
        answer.refused = true;
        const Field* before = arrivedByItself ? FieldAt(from.sheet, from.index) : nullptr;
        if (before && before != field && Filled(edits_, *before)) {
            answer.refusedFull = true;
            answer.note = QCoreApplication::translate("TForm1", "%1: all %2 boxes are full")
                              .arg(before->Label())
                              .arg(before->BoxCount());
        } else {
            answer.note =
                QCoreApplication::translate("TForm1", "%1: %2").arg(field->Label(), FieldTakes(field->kind));
        }
        answer.noteMs = kNoteMs;
        // Refused, it keeps what typing had reached: the next key is read as this one was.
        Advanced(from, to);
        return answer;
    }
    TypingAnswer typedAnswer;
    if (taken.size() == 1) {
        Character(box, taken.front(), selected);
    } else {
        // A letter folded into two (ß as SS) takes two boxes, each typed as its own key.
        const CellRef start = caret_ = box;
        for (QChar c : taken) {
            const TypingAnswer one = Key(caret_, TypedKey{0, {}, QString(c)}, selected || caret_ != start);
            if (!one.note.isEmpty())
                typedAnswer = one;
        }
    }
    answer.note = typedAnswer.note;
    answer.noteMs = typedAnswer.noteMs;
    // Said after the characters, whose own notes it takes the place of.
    if (!folded.folds.isEmpty()) {
        answer.note = FoldNote(folded);
        answer.noteMs = kNoteMs;
    }
    return answer;
}

TypingAnswer Typing::Characters(CellRef box, const QString& text, bool selected) {
    TypingAnswer answer;
    answer.taken = true;
    const CellRef start = caret_ = box;
    for (QChar c : text) {
        if (!Character(caret_, c, selected || caret_ != start))
            break;
    }
    return answer;
}

bool Typing::Character(CellRef box, QChar c, bool selected) {
    const QString& text = edits_.Text(box);
    // A box's character that is not selected (a clicked box) is replaced only where the
    // option says so; an assigned text longer than one character is kept.
    const bool over = !text.isEmpty() && !selected;
    if (over && (text.size() != 1 || !TypeOver))
        return false;
    edits_.Write(box, QString(c), over ? EditKind::TypedOver : EditKind::Typed);
    // A letter typed over the same letter changes nothing but still moves on.
    Typed(box);
    return true;
}

void Typing::Typed(CellRef box) {
    if (OnTyped)
        OnTyped(box);
    else
        Changed(box);
}

Advance Typing::Changed(CellRef box) {
    Advance advance;
    caret_ = box;
    if (box.sheet == 1 && box.index == kSheet1Cells) {
        // Filling or erasing the last box of the front brings the back up.
        caret_ = {2, 1};
        Advanced(box, caret_);
        advance.handsOff = true;
    } else if (edits_.Text(box).size() == 1 && box.index < LastBox(box.sheet)) {
        caret_ = {box.sheet, box.index + 1};
        Advanced(box, caret_);
        advance.moves = true;
    }
    advance.caret = caret_;
    return advance;
}

void Typing::Edited(CellRef box, const QString& text, bool typedOver) {
    const EditKind kind = text.isEmpty() ? EditKind::Erased
                          : typedOver    ? EditKind::TypedOver
                                         : EditKind::Typed;
    edits_.Write(box, text, kind);
}

TypingAnswer Typing::FieldKey(CellRef box, int key, Qt::KeyboardModifiers modifiers) {
    TypingAnswer answer;
    if (box.index < 1)
        return answer;
    const auto go = [&](int target) {
        caret_ = {box.sheet, target};
        answer.moved = true;
    };
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && !(modifiers & Qt::ShiftModifier)) {
        if (const int next = NextFieldStart(box.sheet, box.index))
            go(next);
        else if (box.sheet == 1) {
            // Past the front's last field, as typing into its last box does.
            caret_ = {2, 1};
            answer.moved = true;
        }
        return answer;
    }
    if (enter) {
        if (const int start = FieldStartOrPrevious(box.sheet, box.index))
            go(start);
        return answer;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (const int target = BoxInNextRow(box.sheet, box.index, key == Qt::Key_Up ? -1 : 1))
            go(target);
        return answer;
    }
    if (key == Qt::Key_Backspace && edits_.Text(box).isEmpty() && box.index > 1) {
        go(box.index - 1);
        // Erased as the user erases a box: the copies follow, and its change event runs.
        const CellRef before{box.sheet, box.index - 1};
        if (edits_.Write(before, QString(), EditKind::Erased))
            Typed(before);
        caret_ = before;
    }
    return answer;
}

TypingAnswer Typing::Arrow(int sheet, int key) {
    TypingAnswer answer;
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return answer;
    const int last = LastBox(sheet);
    int index = caret_.index;
    if (index < 1 || index > last)
        index = last;
    if (key == Qt::Key_Left && index > 1) {
        --index;
        answer.moved = true;
    }
    if (key == Qt::Key_Right && index < last) {
        ++index;
        answer.moved = true;
    }
    caret_ = {sheet, index};
    return answer;
}

bool Typing::ClearField(CellRef box) {
    const Field* field = FieldAt(box.sheet, box.index);
    if (!field)
        return false;
    std::vector<BoxText> empty;
    for (int b : field->Boxes())
        empty.push_back({{box.sheet, b}, QString()});
    edits_.EndRun();
    edits_.Write(empty, EditKind::Cleared);
    caret_ = {box.sheet, field->FirstBox()};
    return true;
}

bool Typing::ShiftPhone(const Field& phone, QChar digit, TypingAnswer& answer) {
    if (digit < u'0' || digit > u'9')
        return false;
    QString digits;
    for (int box : phone.Boxes()) {
        const QString& t = edits_.Text({phone.sheet, box});
        if (t.size() != 1 || t[0] < u'0' || t[0] > u'9')
            return false;
        digits += t;
    }
    // The paste's rule: eleven digits beginning with 7 or 8 are a Russian number and its prefix.
    const std::optional<PhoneDigits> number = PastedPhone(digits + digit, phone.BoxCount());
    if (!number || number->digits.size() != phone.BoxCount())
        return false;
    std::vector<BoxText> texts;
    for (int i = 0; i < phone.BoxCount(); ++i)
        texts.push_back({{phone.sheet, phone.Boxes()[std::size_t(i)]}, QString(number->digits[i])});
    // Typed, it joins the step of the digits before it: one undo takes the number back whole.
    edits_.Write(texts, EditKind::Typed);
    answer.note =
        QCoreApplication::translate("TForm1", "%1: the %2 dialled before the number is left out: %3")
            .arg(phone.Label(), digits.left(1), number->digits);
    answer.noteMs = kNoteMs;
    return true;
}

TypingAnswer Typing::Paste(CellRef box, const QString& pasted, bool selected) {
    TypingAnswer answer;
    answer.taken = true;
    QString text = pasted;
    if (ByField)
        if (const Field* field = FieldAt(box.sheet, box.index)) {
            bool foreign = false;
            if (const std::optional<QString> digits = WholeField(*field, pasted, foreign)) {
                text = *digits;
                // A line copied from an e-mail ends in a line break: the Enter after a kind
                // that does not fill its boxes takes the caret on, as after typing it.
                if (IsDocumentType(*field) && EndsInLineBreak(pasted))
                    text += u'\n';
                const CellRef first{box.sheet, field->FirstBox()};
                selected = selected || first != box; // reached as the keys reach a box
                box = first;
            } else if (foreign) {
                answer.note = QCoreApplication::translate("TForm1", "%1: %2")
                                  .arg(field->Label(), ForeignPhoneLeftOut(pasted, field->BoxCount()));
                answer.noteMs = kPasteNoteMs;
                return answer;
            }
        }
    caret_ = box;
    answer.moved = true;
    // However many boxes it fills, a paste is one step to undo.
    edits_.EndRun();
    edits_.BeginStep();
    const auto end = qScopeGuard([this] { edits_.EndStep(); });
    QStringList unheld, untaken;
    FoldedText folds;
    QString note;
    int noteMs = 0;
    bool lastBoxTyped = false, full = false;
    const QList<uint> points = text.toUcs4();
    for (qsizetype k = 0; k < points.size(); ++k) {
        const char32_t c = points[k];
        // The back's last box ends the form; typing on would only overwrite it.
        if (lastBoxTyped)
            break;
        const CellRef at = caret_;
        // Every box but the first is reached by the caret moving, which selects what it holds.
        const bool selectedHere = selected || at != box;
        if (IsLineBreak(c)) {
            if (c == u'\r' && k + 1 < points.size() && points[k + 1] == u'\n')
                ++k;
            const TypedKey enter{Qt::Key_Return, {}, QString()};
            if (!Key(at, enter, selectedHere).taken)
                FieldKey(at, Qt::Key_Return, {});
            continue;
        }
        if (IsControl(c))
            continue;
        const Field* field = FieldAt(at.sheet, at.index);
        if (ByField && field && field->kind == FieldKind::Date && c < 0x10000 && IsDateSeparator(QChar(c))) {
            Key(at, TypedKey{0, {}, QString(QChar(c))}, selectedHere);
            continue;
        }
        const QString character = QString::fromUcs4(&c, 1);
        const QString folded = ByField ? FoldChar(c) : NormalizeTyped(character);
        if (folded.isEmpty()) {
            if (!unheld.contains(character))
                unheld << character;
            continue;
        }
        if (ByField && folded != character && folded.toUpper() != character.toUpper())
            if (!folds.folds.contains({character, folded}))
                folds.folds.append({character, folded});
        const QString before = edits_.Text(at);
        const TypingAnswer one =
            Key(at, TypedKey{c == u' ' ? int(Qt::Key_Space) : 0, {}, character}, selectedHere);
        if (!one.note.isEmpty()) {
            note = one.note;
            noteMs = one.noteMs;
        }
        // What the box's field refuses is left out; once the field before is full, the rest
        // was meant for it and goes no further.
        if (one.refused) {
            full = one.refusedFull;
            if (full)
                break;
            if (!untaken.contains(character))
                untaken << character;
            continue;
        }
        // A box that kept its text and the caret refused the character, as it would every
        // one after it.
        if (caret_ == at && edits_.Text(at) == before)
            break;
        lastBoxTyped = at == CellRef{2, kSheet2Cells};
    }
    QStringList notes;
    if (!full) {
        if (!unheld.isEmpty())
            notes << QCoreApplication::translate(
                         "TForm1", "Pasted characters left out, as a declaration file cannot hold them: %1.")
                         .arg(Shown(unheld));
        if (!untaken.isEmpty())
            notes << QCoreApplication::translate(
                         "TForm1", "Pasted characters left out, as their boxes do not take them: %1.")
                         .arg(Shown(untaken));
    }
    if (!notes.isEmpty()) {
        answer.note = notes.join(u' ');
        answer.noteMs = kPasteNoteMs;
    } else if (!full && !folds.folds.isEmpty()) {
        answer.note = FoldNote(folds);
        answer.noteMs = kNoteMs;
    } else {
        answer.note = note;
        answer.noteMs = noteMs;
    }
    return answer;
}

QString Typing::FoldNote(const FoldedText& folded) {
    QStringList notes;
    for (const auto& [from, to] : folded.folds)
        notes << QCoreApplication::translate("TForm1", "%1 typed as %2").arg(from, to.toUpper());
    return notes.join(QStringLiteral("; "));
}

} // namespace editing
