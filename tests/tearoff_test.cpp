// Type once: what the user types into a main part fills the tear-off boxes that follow it;
// reading a file copies nothing; a tear-off box edited by hand is left alone.
#include "TestSupport.h"
#include "platform/Settings.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

struct TearOff : ::testing::Test {
    // Every box takes every character here, as without typing by field.
    void SetUp() override {
        AppSettings().remove("tearOff/copy");
        AppSettings().setValue("Typing/ByField", false);
        form = ShownForm(ui);
    }
    void TearDown() override { AppSettings().remove("Typing/ByField"); }
    auto& Box(int sheet, int i) const { return form->Box(sheet, i); }
    // Types into a box as the user does after reaching it by keys: what it holds is
    // selected, so the first key replaces it.
    void TypeAt(int sheet, int i, const QString& text) {
        (sheet == 1 ? Action(*form, "list11") : Action(*form, "list21"))->trigger();
        Box(sheet, i).SetFocus();
        Type(text);
    }
    QString Texts(int sheet, int first, int count) const {
        QString out;
        for (int i = first; i < first + count; ++i)
            out += Box(sheet, i).Text().isEmpty() ? QStringLiteral("_") : Box(sheet, i).Text();
        return out;
    }
    ScriptedUi ui;
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

TEST_F(TearOff, TypingIntoEachKindOfSourceFillsItsTearOffBoxes) {
    const struct {
        const char* what;
        int sheet, first;
        QString typed;
        std::vector<std::pair<int, int>> follow; // sheet, first box
    } cases[] = {
        {"surname", 1, 1, QString::fromUtf8("ИВАНОВ"), {{1, 434}, {2, 509}}},
        {"given name", 1, 36, "ANNA", {{1, 469}, {2, 544}}},
        {"birth date", 1, 105, "0703", {{1, 538}}},
        {"document number", 1, 196, "123", {{1, 563}}},
        {"stay until", 1, 293, "3112", {{1, 724}, {2, 501}}},
        {"address of stay on the back", 2, 1, QString::fromUtf8("МОСКВА"), {{1, 572}}},
        {"flat on the back", 2, 149, "12", {{1, 720}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TypeAt(c.sheet, c.first, c.typed);
        for (const auto& [sheet, first] : c.follow)
            EXPECT_EQ(Texts(sheet, first, int(c.typed.size())), c.typed) << sheet << "/" << first;
    }
    // A sex box is a run of one: it fills its own tear-off box.
    TypeAt(1, 113, "X");
    EXPECT_EQ(Box(1, 546).Text(), "X");
    EXPECT_EQ(Box(1, 547).Text(), "");
}

TEST_F(TearOff, ACopyMovesNoFocusAndRunsNoHandlerButCountsAsAChange) {
    form->Edits.MarkSaved();
    TypeAt(1, 10, "K");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 11}));
    EXPECT_EQ(form->CurrentCell, 11);
    EXPECT_EQ(form->SheetOnShow(), 1) << "the back's copy brought nothing up";
    EXPECT_EQ(Box(2, 518).Text(), "K");
    EXPECT_FALSE(form->Document.Saved());
    EXPECT_TRUE(Box(1, 443).Tinted()) << "a box that holds a copy is tinted on screen";
    EXPECT_FALSE(Box(1, 444).Tinted());
}

TEST_F(TearOff, AHandEditedBoxIsLeftAloneUntilClearedOrSetBack) {
    TypeAt(1, 1, "A");
    TypeAt(1, 434, "Z"); // edited by hand
    EXPECT_FALSE(Box(1, 434).Tinted());
    TypeAt(1, 1, "B");
    EXPECT_EQ(Box(1, 434).Text(), "Z");
    EXPECT_EQ(Box(2, 509).Text(), "B") << "the other tear-off part still follows";
    TypeAt(1, 434, "B"); // set back to the source's text
    EXPECT_TRUE(Box(1, 434).Tinted());
    TypeAt(1, 1, "C");
    EXPECT_EQ(Box(1, 434).Text(), "C");
    // Cleared by hand: follows again.
    Box(1, 434).SetFocus();
    Press(Qt::Key_Delete);
    ASSERT_EQ(Box(1, 434).Text(), "");
    TypeAt(1, 1, "D");
    EXPECT_EQ(Box(1, 434).Text(), "D");
    // Erasing the source empties its copies; Backspace in the next empty box does too.
    Box(1, 1).SetFocus();
    Press(Qt::Key_Delete);
    EXPECT_EQ(Box(1, 434).Text(), "");
    TypeAt(1, 2, "E");
    Box(1, 3).SetFocus();
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Box(1, 2).Text(), "");
    EXPECT_EQ(Box(1, 435).Text(), "");
    EXPECT_EQ(Box(2, 510).Text(), "");
}

struct Typed {
    int sheet, first;
    const char* text;
};
struct Holds {
    int sheet, first;
    const char* texts; // '_' for an empty box
};

// A follower field follows while it is empty or its source's text as a whole; a box typed
// by hand anywhere in it stops the whole field, until it matches again.
TEST_F(TearOff, AFollowerFieldFollowsOnlyWhileEmptyOrEqualAsAWhole) {
    const struct {
        const char* what;
        std::vector<Typed> steps;
        std::vector<Holds> after;
    } cases[] = {
        {"a hand-typed departure keeps its date when the stay-until day changes",
         {{1, 293, "31122026"}, {2, 501, "31102026"}, {1, 294, "0"}},
         {{1, 293, "30122026"}, {1, 724, "30122026"}, {2, 501, "31102026"}}},
        {"empty followers take the text", {{1, 1, "AB"}}, {{1, 434, "AB_"}, {2, 509, "AB_"}}},
        {"a box edited after the one that changes still stops the field",
         {{1, 1, "ABC"}, {1, 436, "X"}, {1, 1, "Q"}},
         {{1, 1, "QBC"}, {1, 434, "ABX"}, {2, 509, "QBC"}}},
        {"equal again as a whole, the field follows again",
         {{1, 1, "ABC"}, {1, 436, "X"}, {1, 436, "C"}, {1, 2, "Z"}},
         {{1, 434, "AZC"}, {2, 509, "AZC"}}},
        {"a date is one field over its day, month and year",
         {{1, 105, "0703"}, {1, 544, "9"}, {1, 105, "1"}},
         {{1, 105, "1703____"}, {1, 538, "0703__9_"}}},
        {"a mark moved from one box to the other is followed",
         {{1, 113, "X"}, {1, 114, "X"}, {1, 113, " "}},
         {{1, 546, " X"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form = ShownForm(ui);
        for (const Typed& step : c.steps)
            TypeAt(step.sheet, step.first, QString::fromUtf8(step.text));
        for (const Holds& h : c.after) {
            const QString want = QString::fromUtf8(h.texts);
            EXPECT_EQ(Texts(h.sheet, h.first, int(want.size())), want) << h.sheet << "/" << h.first;
        }
    }
}

// What follows is decided by the texts alone: a form saved, opened again and edited goes
// the same way as the one that was never saved.
TEST_F(TearOff, TheRuleKeepsNoStateAFileDoesNotHold) {
    TypeAt(1, 293, "31122026");
    TypeAt(2, 501, "31102026");
    TypeAt(1, 1, "AB");
    TypeAt(1, 435, "X");
    const QString path = dir.filePath("mid");
    ui.QueueFile(path);
    Action(*form, "Saveastext1")->trigger();
    ScriptedUi otherUi;
    otherUi.Unanswered = [](const char* what) { ADD_FAILURE() << what; };
    TForm1 reopened(otherUi);
    reopened.show();
    otherUi.QueueFile(path + ".brg");
    Action(reopened, "Opentextfile1")->trigger();
    ASSERT_TRUE(reopened.GatherDeclaration() == form->GatherDeclaration());
    for (TForm1* f : {form.get(), &reopened}) {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        Action(*f, "list11")->trigger();
        for (const auto& [box, text] : {std::pair{294, "0"}, std::pair{1, "C"}}) {
            f->Box(1, box).SetFocus();
            Type(text);
        }
    }
    EXPECT_TRUE(reopened.GatherDeclaration() == form->GatherDeclaration());
    EXPECT_EQ(Texts(2, 501, 8), "31102026");
    EXPECT_EQ(Texts(1, 434, 2), "AX");
}

TEST_F(TearOff, ReadingAFileCopiesNothingAndSavesItBackByteForByte) {
    // A file whose tear-off lines differ from its main parts, as an older program wrote.
    QByteArray bytes;
    for (int n = 1; n <= 1309; ++n)
        bytes += (n == 1 ? QByteArray("P") : n == 434 ? QByteArray("Q") : QByteArray()) + "\r\n";
    const QString path = dir.filePath("old.brg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ui.QueueFile(path);
    Action(*form, "Opentextfile1")->trigger();
    EXPECT_EQ(Box(1, 434).Text(), "Q");
    EXPECT_EQ(Box(2, 509).Text(), "") << "the file's own tear-off lines are the truth";
    ui.QueueFile(dir.filePath("again"));
    Action(*form, "Saveastext1")->trigger();
    QFile again(dir.filePath("again.brg"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
    EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(TearOff, SwitchedOffNothingIsCopiedAndTheChoiceIsRemembered) {
    EXPECT_TRUE(Action(*form, "Filltearoffparts1")->isChecked()) << "on by default";
    Action(*form, "Filltearoffparts1")->trigger();
    EXPECT_FALSE(Action(*form, "Filltearoffparts1")->isChecked());
    TypeAt(1, 1, "A");
    EXPECT_EQ(Box(1, 434).Text(), "");
    EXPECT_EQ(Box(2, 509).Text(), "");
    ScriptedUi other;
    TForm1 next(other);
    EXPECT_FALSE(Action(next, "Filltearoffparts1")->isChecked()) << "remembered";
    Action(*form, "Filltearoffparts1")->trigger();
    TForm1 third(other);
    EXPECT_TRUE(Action(third, "Filltearoffparts1")->isChecked());
}

TEST_F(TearOff, TheStatusLineSaysWhichBoxABoxFollows) {
    Box(1, 436).SetFocus();
    EXPECT_EQ(form->StatusPlace->text(),
              QString::fromUtf8("list_1 · Фамилия · 3/35 · follows Фамилия, section 1"));
    Box(1, 600).SetFocus();
    EXPECT_TRUE(form->StatusPlace->text().endsWith(
        QString::fromUtf8("follows Область, край, республика, АО, section 2")));
    Box(1, 3).SetFocus();
    EXPECT_EQ(form->StatusPlace->text(), QString::fromUtf8("list_1 · Фамилия · 3/35"));
}

} // namespace
