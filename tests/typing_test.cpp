// Typing by field: each box takes what its field takes, letters are folded rather than
// dropped, dates are typed and pasted as people write them, an Enter after a full field
// skips nothing, and a field is cleared at once. With the option off every box takes every
// character, as before.
#include "TestSupport.h"

#include "cells/Fields.h"
#include "platform/Settings.h"

#include <QClipboard>
#include <QLabel>
#include <QStatusBar>

namespace {

struct Typing : ::testing::Test {
    void TearDown() override { AppSettings().remove("Typing/ByField"); }
    void Start(bool byField) {
        AppSettings().setValue("Typing/ByField", byField);
        form = ShownForm(ui);
    }
    const Field& F(const char* key) const { return *FindField(key); }
    auto& Box(const Field& field, int n = 0) const { return form->Box(field.sheet, field.Boxes()[n]); }
    static CellRef At(const Field& field, int n = 0) { return {field.sheet, field.Boxes()[n]}; }
    // Reaches the field's box as the keys do, so that what it holds is selected.
    void Reach(const Field& field, int n = 0) {
        (field.sheet == 1 ? Action(*form, "list11") : Action(*form, "list21"))->trigger();
        form->CurrentCell = field.Boxes()[n];
        Box(field, n).SetFocus();
    }
    QString Texts(const Field& field) const {
        QString out;
        for (int box : field.Boxes()) {
            const QString text = form->Box(field.sheet, box).Text();
            out += text.isEmpty() ? QStringLiteral("_") : text;
        }
        return out;
    }
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
    }
    QString Note() const { return form->StatusBar1->currentMessage(); }
    ScriptedUi ui;
    std::unique_ptr<TForm1> form;
};

struct Case {
    const char* what;
    bool byField;
    const char* field;
    int from;          // box of the field, from 0
    bool paste;        // pasted, not typed
    const char* input; // UTF-8
    const char* after; // the field's boxes, "_" for an empty one
    const char* next;  // the next field's boxes, or nullptr when they do not matter
    const char* note;  // the status line, or nullptr when it does not matter
};

TEST_F(Typing, EachKindOfFieldTakesWhatItTakes) {
    const Case cases[] = {
        // Dates.
        {"a date typed with dots", true, "id_issued", 0, false, "15.05.2015", "15052015", "________", nullptr},
        {"one digit then a separator gets its zero", true, "id_issued", 0, false, "5.5.2015", "05052015", nullptr,
         nullptr},
        {"slashes and dashes too", true, "birth_date", 0, false, "7/3-1985", "07031985", "__", nullptr},
        {"a letter in a date is refused", true, "id_issued", 0, false, "1a2b", "12______", nullptr,
         "Дата выдачи: digits only"},
        {"without the option the dots go in", false, "id_issued", 0, false, "15.05.2015", "15.05.20", "15______",
         nullptr},
        {"a date pasted from an e-mail", true, "birth_date", 3, true, "7.1.1990", "07011990", "__", nullptr},
        {"a date pasted year first", true, "id_issued", 0, true, " 2015-05-15\n", "15052015", nullptr, nullptr},
        {"a date pasted without the option", false, "birth_date", 0, true, "7.1.1990", "7.1.1990", "__", nullptr},
        // Marks.
        {"a mark takes x and shows X", true, "sex", 0, false, "x", "X_", nullptr, nullptr},
        {"a Cyrillic х, a V, a + or a * is a cross too", true, "purpose", 0, false, "хV+*", "XXXX___",
         nullptr, nullptr},
        {"a digit is no mark", true, "sex", 0, false, "7", "__", nullptr, "Пол: X to mark it"},
        {"without the option a mark takes a digit", false, "sex", 0, false, "7", "7_", nullptr, nullptr},
        // Digits, INN, documents.
        {"a telephone pasted with its signs and +7", true, "stay_phone", 3, true, "+7 (999) 123-45-67", "9991234567",
         "__", nullptr},
        {"a part of a telephone is typed where it is pasted", true, "stay_phone", 6, true, "45-67", "______4567",
         nullptr, nullptr},
        {"a telephone too long for the boxes", true, "stay_phone", 0, true, "442079460958", "4420794609", "__",
         "Тел.: all 10 boxes are full"},
        {"a number from abroad is not cut to fit", true, "stay_phone", 0, true, "+84 91 234 5678", "__________",
         "__", "Тел.: +84 91 234 5678 is a number outside Russia"},
        {"a Russian number after a +", true, "stay_phone", 0, true, "+7 916 234 56 78", "9162345678", nullptr,
         nullptr},
        {"a telephone pasted without the option", false, "stay_phone", 0, true, "8 999 123", "8 999 123_", nullptr,
         nullptr},
        // A telephone typed with the 8 or 7 dialled before it: the 11th digit is the number's.
        {"a telephone typed with its 8", true, "stay_phone", 0, false, "89172345678", "9172345678", "__",
         "Тел.: the 8 dialled before the number is left out: 9172345678"},
        {"or with its 7", true, "stay_phone", 0, false, "79172345678", "9172345678", "__", nullptr},
        {"an 11th digit after another first digit", true, "stay_phone", 0, false, "49172345678", "4917234567",
         "__", "Тел.: all 10 boxes are full"},
        {"a 12th digit after the 8 left out", true, "stay_phone", 0, false, "891723456781", "9172345678", "__",
         "Тел.: all 10 boxes are full"},
        {"an 11th digit typed without the option", false, "stay_phone", 0, false, "89172345678", "8917234567",
         "8_", nullptr},
        {"an INN skips letters", true, "host_inn", 0, false, "12a3", "123_________", nullptr, nullptr},
        {"a document number takes letters, digits, - and /", true, "id_number", 0, false, "ab-1/2 #", "AB-1/2___",
         nullptr, nullptr},
        // Text, with letters folded.
        {"a German name pasted", true, "surname", 0, true, "Müller Hans", "MULLER HANS________________________",
         nullptr, "ü typed as U"},
        {"ß takes two boxes", true, "surname", 0, false, "Straße", "STRASSE____________________________", nullptr,
         nullptr},
        {"and says so", true, "surname", 0, false, "Straß", "STRASS_____________________________", nullptr,
         "ß typed as SS"},
        {"Kazakh letters", true, "surname", 0, false, "Әлиқызы", "АЛИКЫЗЫ____________________________", nullptr,
         nullptr},
        {"what has no plain form is refused", true, "surname", 0, false, "A中B", "AB_________________________________",
         nullptr, nullptr},
        {"without the option an ü is dropped", false, "surname", 0, false, "Müller",
         "MLLER______________________________", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.byField);
        const Field& field = F(c.field);
        Reach(field, c.from);
        const QString input = QString::fromUtf8(c.input);
        c.paste ? Paste(input) : Type(input);
        EXPECT_EQ(Texts(field), QString::fromUtf8(c.after));
        if (c.next)
            EXPECT_EQ(Texts(*(&field + 1)), QString::fromUtf8(c.next));
        if (c.note)
            EXPECT_TRUE(Note().contains(QString::fromUtf8(c.note))) << Note().toStdString();
    }
}

// Typing ran past the organisation's 52 boxes into the INN: the INN refuses the letter, and
// the note says why it went nowhere.
TEST_F(Typing, TypingPastAFullFieldSaysItIsFull) {
    Start(true);
    Reach(F("org_name"));
    const QString name = QString(51, QChar(0x410)) + QString::fromUtf8("БВ");
    Type(name);
    EXPECT_EQ(Texts(F("org_name")), name.left(52));
    EXPECT_EQ(Texts(F("host_inn")), QString(12, u'_'));
    EXPECT_EQ(form->FocusedBox(), At(F("host_inn")));
    EXPECT_EQ(Note(), QString::fromUtf8("Наименование: all 52 boxes are full"));
}

// The host's telephone comes before the organisation's name, which takes digits: the 11th
// digit is still the telephone's, and one undo takes the number back whole, never the
// shift alone.
TEST_F(Typing, ATelephoneTypedWithItsEightBeforeAFieldTakingDigits) {
    Start(true);
    Reach(F("host_phone"));
    Type("89172345678");
    EXPECT_EQ(Texts(F("host_phone")), "9172345678");
    EXPECT_EQ(Texts(F("org_name")), QString(52, u'_'));
    EXPECT_EQ(form->FocusedBox(), At(F("org_name")));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Texts(F("host_phone")), QString(10, u'_'));
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Texts(F("host_phone")), "9172345678");
    // Typed on from there, the name takes its letters.
    Start(true);
    Reach(F("host_phone"));
    Type(QString::fromUtf8("89172345678ООО"));
    EXPECT_EQ(Texts(F("org_name")).left(4), QString::fromUtf8("ООО_"));
}

// What the boxes say of a key answers that key: at the next key, accepted or not, the
// status line shows the box's place again, or that key's own note.
TEST_F(Typing, APassingNoteGivesWayToThePlaceAtTheNextKey) {
    Start(true);
    Reach(F("surname"));
    Type(QString::fromUtf8("Ә"));
    EXPECT_EQ(Note(), QString::fromUtf8("Ә typed as А"));
    EXPECT_FALSE(form->StatusPlace->isVisible());
    Type(QString::fromUtf8("Б"));
    EXPECT_EQ(Note(), "");
    EXPECT_TRUE(form->StatusPlace->isVisible());
    EXPECT_EQ(form->StatusPlace->text(), QString::fromUtf8("list_1 · Фамилия · 3/35"));

    Reach(F("id_issued"));
    Type("a");
    EXPECT_EQ(Note(), QString::fromUtf8("Дата выдачи: digits only"));
    Type("1");
    EXPECT_EQ(Note(), "") << "the accepted key";
    Type("b");
    Type("c");
    EXPECT_EQ(Note(), QString::fromUtf8("Дата выдачи: digits only")) << "a refused key says so again";
    Press(Qt::Key_Right);
    EXPECT_EQ(Note(), "") << "any key";
    Type("b");
    ClickBox(*form, At(F("surname"), 5));
    EXPECT_EQ(Note(), "") << "and a click on a box";
    EXPECT_EQ(form->StatusPlace->text(), QString::fromUtf8("list_1 · Фамилия · 6/35"));

    // A command's own note keeps its time.
    form->StatusBar1->showMessage(QStringLiteral("PDF written: /tmp/a.pdf"), 5000);
    Type("B");
    EXPECT_EQ(Note(), "PDF written: /tmp/a.pdf");
}

TEST_F(Typing, AnEnterAfterAFullFieldSkipsNothing) {
    for (const bool byField : {true, false}) {
        SCOPED_TRACE(byField ? "by field" : "without the option");
        Start(byField);
        Reach(F("id_number"));
        Type("N12345678");
        Press(Qt::Key_Return);
        Type("01022020");
        EXPECT_EQ(Texts(F("id_issued")), byField ? "01022020" : "________");
        EXPECT_EQ(Texts(F("id_valid_until")), byField ? "________" : "01022020");
    }
    // Any other key first ends it: the Enter then moves on as ever.
    Start(true);
    Reach(F("id_number"));
    Type("N12345678");
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    EXPECT_EQ(form->FocusedBox(), At(F("id_valid_until")));
}

TEST_F(Typing, ARefusedCharacterTypedOverAClickedFullBoxChangesNothing) {
    for (const bool byField : {true, false}) {
        SCOPED_TRACE(byField ? "by field" : "without the option");
        Start(byField);
        Reach(F("surname"));
        Type("AB");
        ClickBox(*form, At(F("surname")));
        Type(QString::fromUtf8("中"));
        EXPECT_EQ(Texts(F("surname")).left(3), "AB_");
        EXPECT_EQ(Texts(F("tear1_surname")).left(3), "AB_") << "nor its copies";
        EXPECT_EQ(form->FocusedBox(), At(F("surname")));
    }
}

// A clerk mending a wrong date clicks its first box and types it again: the old digits in
// the day's and the month's second boxes must not stop the dots from padding.
TEST_F(Typing, ADateTypedAgainOverAFullOneGetsItsZeros) {
    Start(true);
    Reach(F("birth_date"));
    Type("15122015");
    ClickBox(*form, At(F("birth_date")));
    Type("5.3.1985");
    EXPECT_EQ(Texts(F("birth_date")), "05031985");
    EXPECT_EQ(Texts(F("sex")), "__");
}

// A date dragged from an e-mail onto the field is read as a paste is, not put whole into one box.
TEST_F(Typing, ADateDroppedOnAFieldFillsItAsAPasteDoes) {
    Start(true);
    Reach(F("sex"));
    EXPECT_TRUE(DropOnBox(*form, 1, F("birth_date").Boxes()[0], QStringLiteral("7.1.1990")));
    EXPECT_EQ(Texts(F("birth_date")), "07011990");
    EXPECT_EQ(form->Box(1, F("birth_date").Boxes()[0]).Text(), "0") << "one character a box";
}

TEST_F(Typing, ClearingAFieldEmptiesItAndItsCopies) {
    const std::pair<Qt::Key, const char*> ways[] = {{Qt::Key_Delete, "Ctrl+Delete"},
                                                    {Qt::Key_Backspace, "Ctrl+Backspace"},
                                                    {Qt::Key_unknown, "the Form menu"}};
    for (const auto& [key, what] : ways) {
        SCOPED_TRACE(what);
        Start(true);
        Reach(F("surname"));
        Type("ABC");
        Reach(F("given_names"));
        Type("D");
        Reach(F("surname"), 2);
        if (key == Qt::Key_unknown)
            Action(*form, "Clearfield1")->trigger();
        else
            Press(key, Qt::ControlModifier);
        EXPECT_EQ(Texts(F("surname")).left(4), "____");
        EXPECT_EQ(Texts(F("tear1_surname")).left(4), "____");
        EXPECT_EQ(Texts(F("tear2_surname")).left(4), "____");
        EXPECT_EQ(Texts(F("given_names")).left(2), "D_") << "the next field stays";
        EXPECT_EQ(form->FocusedBox(), At(F("surname")));
        EXPECT_EQ(form->CurrentCell, 1);
    }
}

} // namespace
