// Typing's rules on the core alone: no window, no widget, a box and a key or a text in, the
// boxes' texts, the caret and the note out.
#include "cells/Fields.h"
#include "editing/EditingState.h"
#include "editing/Typing.h"

#include <gtest/gtest.h>

using editing::TypedKey;
using editing::Typing;
using editing::TypingAnswer;

namespace {

struct TypingRules : ::testing::Test {
    EditingState edits;
    Typing typing{edits};
    QString note;

    const Field& F(const char* key) const { return *FindField(key); }
    CellRef Box(const Field& field, int n = 0) const { return {field.sheet, field.Boxes()[std::size_t(n)]}; }
    // The field's boxes, "_" for an empty one.
    QString Texts(const Field& field) const {
        QString out;
        for (int box : field.Boxes()) {
            const QString& text = edits.Text({field.sheet, box});
            out += text.isEmpty() ? QStringLiteral("_") : text;
        }
        return out;
    }
    // Keys as a keyboard sends them, each to the box the caret is in, which the caret reached
    // by the keys, so that what it holds is selected.
    void Type(const QString& text) {
        for (uint code : text.toUcs4()) {
            const char32_t c = code;
            const QString one = QString::fromUcs4(&c, 1);
            Remember(typing.Key(typing.Caret(), TypedKey{0, {}, one}, true));
        }
    }
    // A key that is no character: typing answers it, or the box passes it on to the moves.
    TypingAnswer Press(int key, Qt::KeyboardModifiers modifiers = {}) {
        const CellRef at = typing.Caret();
        TypingAnswer answer = typing.Key(at, TypedKey{key, modifiers, QString()}, true);
        if (!answer.taken)
            answer = typing.FieldKey(at, key, modifiers);
        Remember(answer);
        return answer;
    }
    void Paste(const QString& text, bool selected = true) {
        Remember(typing.Paste(typing.Caret(), text, selected));
    }
    void Remember(const TypingAnswer& answer) {
        if (!answer.note.isEmpty())
            note = answer.note;
    }
    void Reset(bool byField) {
        typing.ByField = byField;
        std::vector<BoxText> all;
        for (int sheet : {1, 2})
            for (int i = 1; i <= (sheet == 1 ? kSheet1Cells : kSheet2Cells); ++i)
                all.push_back({{sheet, i}, QString()});
        edits.Write(all, EditKind::Assigned);
        edits.StartHistory(true);
        note.clear();
    }
};

struct Case {
    const char* what;
    bool byField;
    const char* field;
    int from;          // box of the field, from 0
    bool paste;        // pasted, not typed
    const char* input; // UTF-8
    const char* after; // the field's boxes, "_" for an empty one
    const char* note;  // what the status line is told, or nullptr when it does not matter
};

TEST_F(TypingRules, EachBoxTakesWhatItsFieldTakes) {
    const Case cases[] = {
        // Letters.
        {"letters are capitalised", true, "surname", 0, false, "ivanov",
         "IVANOV_____________________________", nullptr},
        {"and so are Russian ones", true, "surname", 0, false, "ёжиков",
         "ЁЖИКОВ_____________________________", nullptr},
        {"a letter a file cannot hold is folded", true, "surname", 0, false, "Müller",
         "MULLER_____________________________", "ü typed as U"},
        {"ß takes two boxes", true, "surname", 0, false, "Straß", "STRASS_____________________________",
         "ß typed as SS"},
        {"Kazakh letters as the nearest Russian ones", true, "surname", 0, false, "Әлиқызы",
         "АЛИКЫЗЫ____________________________", nullptr},
        {"what has no plain form is refused", true, "surname", 0, false, "A中B",
         "AB_________________________________", "Фамилия: "},
        {"without the option an ü is dropped", false, "surname", 0, false, "Müller",
         "MLLER______________________________", nullptr},
        // Refused characters, per kind of field.
        {"a date takes digits only", true, "id_issued", 0, false, "1a2", "12______",
         "Дата выдачи: digits only"},
        {"a mark takes a cross", true, "purpose", 0, false, "xхV+*", "XXXXX__", nullptr},
        {"a digit is no mark", true, "sex", 0, false, "7", "__", "Пол: X to mark it"},
        {"without the option a mark takes a digit", false, "sex", 0, false, "7", "7_", nullptr},
        {"a telephone takes digits", true, "stay_phone", 0, false, "9a1", "91________", "Тел.: digits only"},
        {"an INN skips letters", true, "host_inn", 0, false, "12a3", "123_________", nullptr},
        {"a document number takes letters, digits, - and /", true, "id_number", 0, false, "ab-1/2 #",
         "AB-1/2___", nullptr},
        // Dates with dots.
        {"a date typed with dots", true, "id_issued", 0, false, "15.05.2015", "15052015", nullptr},
        {"one digit and a separator get a zero", true, "id_issued", 0, false, "5.5.2015", "05052015",
         nullptr},
        {"slashes, dashes and spaces too", true, "birth_date", 0, false, "7/3-1985", "07031985", nullptr},
        {"a separator first does nothing", true, "birth_date", 0, false, ".7", "7_______", nullptr},
        {"without the option the dots go in", false, "id_issued", 0, false, "15.05.2015", "15.05.20",
         nullptr},
        // The telephone's 11th digit.
        {"a telephone typed with its 8", true, "stay_phone", 0, false, "89172345678", "9172345678",
         "Тел.: the 8 dialled before the number is left out: 9172345678"},
        {"or with its 7", true, "stay_phone", 0, false, "79172345678", "9172345678", nullptr},
        {"an 11th digit after any other first digit", true, "stay_phone", 0, false, "49172345678",
         "4917234567", "Тел.: all 10 boxes are full"},
        {"without the option the 11th digit goes on", false, "stay_phone", 0, false, "89172345678",
         "8917234567", nullptr},
        // Pastes.
        {"a date pasted from the middle of its field", true, "birth_date", 3, true, "7.1.1990", "07011990",
         nullptr},
        {"a date pasted year first", true, "id_issued", 0, true, " 2015-05-15\n", "15052015", nullptr},
        {"a date pasted without the option", false, "birth_date", 0, true, "7.1.1990", "7.1.1990", nullptr},
        {"a telephone pasted with its signs and +7", true, "stay_phone", 4, true, "+7 (999) 123-45-67",
         "9991234567", nullptr},
        {"a number from abroad is not cut to fit", true, "stay_phone", 0, true, "+84 91 234 5678",
         "__________", "Тел.: +84 91 234 5678 is a number outside Russia"},
        {"a paste stops at a full field", true, "stay_phone", 0, true, "442079460958", "4420794609",
         "Тел.: all 10 boxes are full"},
        {"a paste names what its boxes refuse", true, "id_issued", 0, true, "1x2", "12______",
         "Pasted characters left out, as their boxes do not take them: \"x\"."},
        {"and what no file holds", true, "surname", 0, true, "A中B", "AB_________________________________",
         "Pasted characters left out, as a declaration file cannot hold them: \"中\"."},
        {"a document's kind pasted at length is its short name", true, "id_type", 2, true,
         "Национальный паспорт\n", "ПАСПОРТ____", nullptr},
        {"a paste folds as typing does", true, "surname", 0, true, "Müller Hans",
         "MULLER HANS________________________", "ü typed as U"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(c.byField);
        const Field& field = F(c.field);
        typing.MoveTo(Box(field, c.from));
        const QString input = QString::fromUtf8(c.input);
        c.paste ? Paste(input) : Type(input);
        EXPECT_EQ(Texts(field), QString::fromUtf8(c.after));
        if (c.note)
            EXPECT_TRUE(note.contains(QString::fromUtf8(c.note))) << note.toStdString();
    }
}

TEST_F(TypingRules, KeysMoveTheCaretByFieldsAndRows) {
    struct Move {
        int sheet, from, key;
        Qt::KeyboardModifiers modifiers;
        CellRef to;
    };
    const Move moves[] = {
        {1, 5, Qt::Key_Return, {}, {1, 36}},
        {1, 105, Qt::Key_Enter, {}, {1, 113}},  // a date is one field
        {2, 437, Qt::Key_Return, {}, {2, 489}}, // the organisation's name is one over two rows
        {1, 728, Qt::Key_Return, {}, {2, 1}},   // past the front's last field: the back
        {2, 570, Qt::Key_Return, {}, {2, 570}}, // the back's last field: nothing
        {1, 40, Qt::Key_Return, Qt::ShiftModifier, {1, 36}},
        {1, 36, Qt::Key_Return, Qt::ShiftModifier, {1, 1}},
        {1, 109, Qt::Key_Return, Qt::ShiftModifier, {1, 105}},
        {1, 40, Qt::Key_Down, {}, {1, 74}},
        {1, 74, Qt::Key_Up, {}, {1, 40}},
        {1, 5, Qt::Key_Up, {}, {1, 5}},
        {1, 40, Qt::Key_Left, {}, {1, 39}},
        {1, 731, Qt::Key_Right, {}, {1, 731}}, // the arrows never bring up the back
        {2, 1, Qt::Key_Left, {}, {2, 1}},
        {1, 7, Qt::Key_Backspace, {}, {1, 6}},
        {1, 1, Qt::Key_Backspace, {}, {1, 1}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << m.sheet << "/" << m.from << " key " << m.key);
        Reset(true);
        edits.Write({m.sheet, m.from - 1 > 0 ? m.from - 1 : m.from}, "Q", EditKind::Assigned);
        edits.Write({m.sheet, m.from}, "", EditKind::Assigned);
        typing.MoveTo({m.sheet, m.from});
        if (m.key == Qt::Key_Left || m.key == Qt::Key_Right)
            typing.Arrow(m.sheet, m.key);
        else
            Press(m.key, m.modifiers);
        EXPECT_EQ(typing.Caret(), m.to);
        if (m.key == Qt::Key_Backspace && m.from > 1)
            EXPECT_EQ(edits.Text(m.to), "") << "Backspace in an empty box empties the one before";
    }
}

// A caret left past its sheet's last box (a move that failed on the sheet not on show) is
// brought back by the first arrow.
TEST_F(TypingRules, AnArrowBringsACaretPastTheSheetBack) {
    typing.MoveTo({1, 701});
    typing.Arrow(2, Qt::Key_Left);
    EXPECT_EQ(typing.Caret(), (CellRef{2, 577}));
}

// Typing that fills a field's last box moves on by itself; the Enter after that only
// finishes the field, and any other key or a click ends this.
TEST_F(TypingRules, TheEnterAfterAFullFieldSkipsNothing) {
    const Field& qualification = F("qualification"); // two boxes, then the entry date
    typing.MoveTo(Box(qualification));
    Type("AB");
    ASSERT_EQ(typing.Caret(), Box(F("entry_date")));
    EXPECT_TRUE(Press(Qt::Key_Return).taken);
    EXPECT_EQ(typing.Caret(), Box(F("entry_date")));
    Press(Qt::Key_Return);
    EXPECT_EQ(typing.Caret(), Box(F("stay_until")));
    // A click between: the Enter goes on to the next field.
    typing.MoveTo(Box(qualification));
    Type("CD");
    typing.Clicked(typing.Caret());
    Press(Qt::Key_Return);
    EXPECT_EQ(typing.Caret(), Box(F("stay_until")));
}

// A clicked full box is not selected: a character replaces it, as a step of its own, unless
// the option is off; then it takes nothing and the caret stays.
TEST_F(TypingRules, ACharacterTypedOverAClickedBox) {
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over ? "type over" : "no type over");
        Reset(true);
        typing.TypeOver = over;
        edits.Write({1, 10}, "Q", EditKind::Assigned);
        typing.MoveTo({1, 9});
        Type("A");
        typing.Clicked({1, 10});
        const TypingAnswer answer = typing.Key({1, 10}, TypedKey{0, {}, "y"}, false);
        EXPECT_TRUE(answer.taken);
        EXPECT_EQ(edits.Text({1, 10}), over ? "Y" : "Q");
        EXPECT_EQ(typing.Caret(), (CellRef{1, over ? 11 : 10}));
        edits.Undo();
        EXPECT_EQ(edits.Text({1, 10}), "Q");
        EXPECT_EQ(edits.Text({1, 9}), over ? "A" : "") << "the typing before is its own step";
    }
}

// The advance: the front's last box hands off to the back, the back's last box keeps the
// caret, a box left empty or holding more than a character keeps it too.
TEST_F(TypingRules, TheAdvance) {
    typing.MoveTo({1, kSheet1Cells});
    Type("1");
    EXPECT_EQ(typing.Caret(), (CellRef{2, 1}));
    typing.MoveTo({2, kSheet2Cells});
    Type("Z");
    EXPECT_EQ(typing.Caret(), (CellRef{2, kSheet2Cells}));
    edits.Write({1, 20}, "kk", EditKind::Assigned);
    EXPECT_EQ(typing.Changed({1, 20}).moves, false);
    EXPECT_EQ(typing.Caret(), (CellRef{1, 20}));
    const editing::Advance handOff = typing.Changed({1, kSheet1Cells});
    EXPECT_TRUE(handOff.handsOff) << "erasing the front's last box brings up the back too";
}

// A paste is one step: one undo takes all of it back, with its tear-off copies; a line
// break is an Enter; the listener hears every box typed, in order, and moves the caret.
TEST_F(TypingRules, APasteIsOneStepWithItsCopies) {
    std::vector<CellRef> told;
    typing.OnTyped = [&](CellRef box) {
        told.push_back(box);
        typing.Changed(box);
    };
    typing.MoveTo(Box(F("surname")));
    edits.Write(Box(F("citizenship")), "X", EditKind::Typed);
    Paste(QString::fromUtf8("Иванов\r\nИван\nУЗБЕКИСТАН"));
    EXPECT_EQ(Texts(F("surname")).left(7), QString::fromUtf8("ИВАНОВ_"));
    EXPECT_EQ(Texts(F("given_names")).left(5), QString::fromUtf8("ИВАН_"));
    EXPECT_EQ(Texts(F("citizenship")).left(11), QString::fromUtf8("УЗБЕКИСТАН_"));
    EXPECT_EQ(Texts(F("tear1_surname")), Texts(F("surname"))) << "the copies follow";
    EXPECT_EQ(told.size(), 20u);
    EXPECT_EQ(told.front(), Box(F("surname")));
    EXPECT_EQ(told[6], Box(F("given_names")));
    EXPECT_EQ(typing.Caret(), Box(F("citizenship"), 10));
    ASSERT_TRUE(edits.Undo());
    EXPECT_EQ(Texts(F("surname")), QString(35, u'_'));
    EXPECT_EQ(Texts(F("tear1_surname")), QString(35, u'_'));
    EXPECT_EQ(Texts(F("citizenship")).left(2), "X_") << "what came before the paste stays";
}

// Across the hand-off: the front's last boxes, then the back's first.
// A line copied from an e-mail ends in a line break, which takes the caret on as Enter does.
TEST_F(TypingRules, ADocumentsKindPastedWithItsLineBreakGoesOnToTheSeries) {
    const Field& kind = F("id_type");
    typing.MoveTo(Box(kind, 0));
    Paste(QString::fromUtf8("Национальный паспорт\r\n"));
    EXPECT_EQ(Texts(kind), QString::fromUtf8("ПАСПОРТ____"));
    EXPECT_EQ(Texts(F("id_series")), "____") << "nothing spilled";
    EXPECT_EQ(typing.Caret(), Box(F("id_series"), 0));
    Paste(QString::fromUtf8("ID card"));
    EXPECT_EQ(Texts(F("id_series")), "IDCA") << "in another field the words are typed as they are";
}

TEST_F(TypingRules, APasteGoesOnPastTheFront) {
    typing.MoveTo({1, kSheet1Cells - 1});
    Paste("1234");
    EXPECT_EQ(edits.Text({1, kSheet1Cells}), "2");
    EXPECT_EQ(edits.Text({2, 2}), "4");
    EXPECT_EQ(typing.Caret(), (CellRef{2, 3}));
}

// Undo, redo and clearing a field are typing's keys in every box.
TEST_F(TypingRules, UndoRedoAndClearField) {
    const Field& surname = F("surname");
    typing.MoveTo(Box(surname));
    Type("AB");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Texts(surname).left(2), "__");
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Texts(surname).left(2), "AB");
    typing.MoveTo(Box(surname, 5));
    const TypingAnswer cleared = Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(cleared.moved);
    EXPECT_EQ(Texts(surname), QString(35, u'_'));
    EXPECT_EQ(Texts(F("tear1_surname")), QString(35, u'_'));
    EXPECT_EQ(typing.Caret(), Box(surname));
}

// What is typed goes on into the tear-off copy while the copy is still the field's own text;
// a copy changed by hand is left alone.
TEST_F(TypingRules, TheTearOffCopiesFollowTyping) {
    const Field& surname = F("surname");
    const Field& copy = F("tear1_surname");
    typing.MoveTo(Box(surname));
    Type("AB");
    EXPECT_EQ(Texts(copy).left(3), "AB_");
    edits.Write(Box(copy), "Z", EditKind::Typed);
    typing.MoveTo(Box(surname, 2));
    Type("C");
    EXPECT_EQ(Texts(surname).left(3), "ABC");
    EXPECT_EQ(Texts(copy).left(3), "ZB_");
    edits.CopyTearOff = false;
    Reset(true);
    typing.MoveTo(Box(surname));
    Type("D");
    EXPECT_EQ(Texts(copy).left(1), "_") << "Options > Fill tear-off parts, switched off";
}

} // namespace
