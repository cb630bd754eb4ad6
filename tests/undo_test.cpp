// Undo and redo over the whole form: what one step is, its tear-off copies, where the focus
// goes, and when the form counts as saved; and the status count after the commands that
// write many boxes at once.
#include "TestSupport.h"

#include "cells/Fields.h"
#include "check/ProblemsList.h"
#include "declfile/HostDetails.h"
#include "platform/Settings.h"

#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>

namespace {

// Drives the main form through real keystrokes, clicks and menu actions, then checks that undo and
// redo restore boxes, tear-off copies, focus and the saved state together. The fixture builds a
// new form for each test, and its helpers name boxes by field key instead of by number. Tests on
// the form mostly reach a field, change it, step back and forth, and compare the boxes' texts as
// one string. The last two tests use the edit history alone, without a window.
struct Undo : ::testing::Test {
    void SetUp() override {
        // Stored settings and the host details file outlive a form, so they are cleared before it
        // is built; otherwise an earlier run could change how it starts.
        AppSettings().remove("Typing/ByField");
        AppSettings().remove("hostDetails/atStart");
        QFile::remove(DefaultHostDetailsPath());
        form = ShownForm(ui);
    }
    void TearDown() override {
        QFile::remove(DefaultHostDetailsPath());
        AppSettings().remove("hostDetails/atStart");
    }
    // The result of the lookup is dereferenced unchecked, so the key must name an existing field.
    const Field& F(const char* key) const { return *FindField(key); }
    auto& Box(const Field& field, int n = 0) const { return form->Box(field.sheet, field.Boxes()[n]); }
    static CellRef At(const Field& field, int n = 0) { return {field.sheet, field.Boxes()[n]}; }
    // Brings up the field's sheet before clicking, so the box is on show. The click also ends the
    // current typing run: what is typed next is a separate undo step.
    void Reach(const Field& field, int n = 0) {
        (field.sheet == 1 ? Action(*form, "list11") : Action(*form, "list21"))->trigger();
        ClickBox(*form, At(field, n));
    }
    // Gives one mark per box, with "_" for an empty one, so "AB__" means two letters followed by
    // two empty boxes.
    QString Texts(const char* key, int count) const {
        const Field& field = F(key);
        QString out;
        for (int n = 0; n < count; ++n) {
            const QString text = Box(field, n).Text();
            out += text.isEmpty() ? QStringLiteral("_") : text;
        }
        return out;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { Press(key, mods); }
    // Declared before the form, so it is destroyed after it: members go in reverse order.
    ScriptedUi ui;
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

// One step each, undone and redone: the field, a tear-off copy of it, and the focus.
TEST_F(Undo, EachKindOfStepIsUndoneAndRedoneWhole) {
    struct Step {
        const char* what;
        std::function<void(Undo&)> act;
        const char* field;
        // Their length also sets how many boxes are compared, in the field and in its copy alike.
        QString before, after; // the field's first boxes before and after the step
        const char* copy;      // a tear-off copy of it, which follows, or nullptr
        const char* focus;     // the field whose first box undo and redo focus
    };
    const Step steps[] = {
        {"characters typed into one field", [](Undo& t) { t.Reach(t.F("surname")); Type("abc"); }, "surname",
         "____", "ABC_", "tear1_surname", "surname"},
        {"a paste", [](Undo& t) {
             t.Reach(t.F("given_names"));
             // The fifth box is compared too: "IVAN_" shows that the text after the line break
             // does not run on into it.
             QApplication::clipboard()->setText("ivan\nrus");
             t.Key(Qt::Key_V, Qt::ControlModifier);
         }, "given_names", "_____", "IVAN_", "tear2_given_names", "given_names"},
        {"a run of Backspace", [](Undo& t) {
             // Written straight into the history rather than typed. The click in Reach then
             // separates these letters from the Backspaces, so one undo must bring back "AB__" and
             // not go further.
             t.form->Edits.Write({1, 1}, "A", EditKind::Typed);
             t.form->Edits.Write({1, 2}, "B", EditKind::Typed);
             t.Reach(t.F("surname"), 2);
             // Starting in the empty third box, the first press steps back and empties B, the
             // second empties A, and the third has nothing before it. All three count as one step.
             t.Key(Qt::Key_Backspace);
             t.Key(Qt::Key_Backspace);
             t.Key(Qt::Key_Backspace);
         }, "surname", "AB__", "____", "tear1_surname", "surname"},
        {"a cleared field", [](Undo& t) {
             t.form->Edits.Write({1, 71}, "K", EditKind::Typed);
             t.form->Edits.Write({1, 72}, "Z", EditKind::Typed);
             // The focus is in the second box, yet the first is cleared as well: the key acts on
             // the whole field.
             t.Reach(t.F("citizenship"), 1);
             t.Key(Qt::Key_Delete, Qt::ControlModifier);
         }, "citizenship", "KZ__", "____", "tear1_citizenship", "citizenship"},
        {"a type-over correction", [](Undo& t) {
             t.form->Edits.Write({1, 1}, "A", EditKind::Typed);
             t.Reach(t.F("surname"));
             Type("o");
         }, "surname", "A___", "O___", "tear1_surname", "surname"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // A new form for each row keeps one row's letters and history out of the next.
        form = ShownForm(ui);
        s.act(*this);
        const int n = int(s.before.size());
        ASSERT_EQ(Texts(s.field, n), s.after);
        EXPECT_EQ(Texts(s.copy, n), s.after);
        EXPECT_FALSE(form->Document.Saved());
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Texts(s.field, n), s.before);
        EXPECT_EQ(Texts(s.copy, n), s.before) << "the copies go back with their source";
        // The focus goes to the first box the step changed, not to where the user was: the
        // Backspace run began in the third box but comes back to the first.
        EXPECT_EQ(form->FocusedBox(), At(F(s.focus)));
        EXPECT_EQ(form->CurrentCell, F(s.focus).FirstBox());
        Key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(Texts(s.field, n), s.after);
        EXPECT_EQ(Texts(s.copy, n), s.after);
        EXPECT_EQ(form->FocusedBox(), At(F(s.focus)));
    }
}

TEST_F(Undo, StepsEndWhereTheUserMovesAndUndoBringsUpTheSheet) {
    Reach(F("surname"));
    Type("ab");
    Reach(F("stay_city"));
    Type("kaz");
    Reach(F("surname"), 2);
    Type("c");
    // Leaves the sheet where "c" was typed, so the undo has to switch back to it.
    Action(*form, "list21")->trigger();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Texts("surname", 4), "AB__") << "a click began a new step in the same field";
    EXPECT_EQ(form->SheetOnShow(), 1) << "the changed box's sheet comes up";
    EXPECT_EQ(form->FocusedBox(), At(F("surname"), 2));
    // The menu command and the keys walk the same history: the steps are "ab", "kaz" and "c", and
    // this takes back "kaz".
    Action(*form, "Undo1")->trigger();
    EXPECT_EQ(Texts("stay_city", 4), "____");
    EXPECT_EQ(Texts("tear1_stay_city", 4), "____");
    EXPECT_EQ(form->SheetOnShow(), 2);
    EXPECT_EQ(form->FocusedBox(), At(F("stay_city")));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Texts("stay_city", 4), "KAZ_");
    Action(*form, "Redo1")->trigger();
    EXPECT_EQ(Texts("surname", 4), "ABC_");
    EXPECT_FALSE(Action(*form, "Redo1")->isEnabled());
}

TEST_F(Undo, UndoingBackToTheSavedFormCountsAsSaved) {
    Reach(F("surname"));
    Type("ab");
    // The answer to the file dialog is queued before the command that asks for it.
    ui.QueueFile(dir.filePath("saved.brg"));
    Action(*form, "Saveastext1")->trigger();
    EXPECT_TRUE(form->Document.Saved());
    Reach(F("given_names"));
    Type("c");
    EXPECT_FALSE(form->Document.Saved());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(form->Document.Saved()) << "back to what is saved";
    Key(Qt::Key_Z, Qt::ControlModifier);
    // Being saved is a point in the history, with "ab" done and "c" not. Undoing past it makes the
    // form unsaved, and redoing "ab" reaches it again.
    EXPECT_FALSE(form->Document.Saved()) << "before the save";
    EXPECT_EQ(Texts("surname", 2), "__");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(form->Document.Saved());
}

TEST_F(Undo, OpenNextGuestAndFillHostDetailsAndTheHistory) {
    Reach(F("surname"));
    Type("ab");
    ui.QueueFile(dir.filePath("a.brg"));
    Action(*form, "Saveastext1")->trigger();
    ui.QueueFile(dir.filePath("a.brg"));
    Action(*form, "Opentextfile1")->trigger();
    EXPECT_FALSE(Action(*form, "Undo1")->isEnabled()) << "a file opened starts a new history";
    // The host details fill in as one step.
    Declaration host;
    // Only the source field is written; the tear-off copy checked below has to be filled by the
    // command.
    host.SetText(2, F("stay_city").FirstBox(), "M");
    SaveHostDetails(host, DefaultHostDetailsPath());
    Action(*form, "Fillhostdetails1")->trigger();
    EXPECT_EQ(Texts("stay_city", 1), "M");
    EXPECT_EQ(Texts("tear1_stay_city", 1), "M");
    Action(*form, "Undo1")->trigger();
    EXPECT_EQ(Texts("stay_city", 1), "_");
    EXPECT_EQ(Texts("tear1_stay_city", 1), "_");
    EXPECT_TRUE(form->Document.Saved());
    Action(*form, "Nextguest1")->trigger();
    EXPECT_FALSE(Action(*form, "Undo1")->isEnabled()) << "the next guest starts a new history";
    // The undone fill could still be redone until now, so this shows that the redo steps are
    // dropped too.
    EXPECT_FALSE(Action(*form, "Redo1")->isEnabled());
}

// The status line's count and the problems list after the commands that write many boxes
// at once are those of the form on show.
TEST_F(Undo, TheCheckFollowsNextGuestHostDetailsAndAStartWithThem) {
    // Reads the texts from the boxes themselves, so the expected count does not rely on the form's
    // own record of them.
    const auto shown = [this] {
        Declaration texts;
        for (int sheet : {1, 2})
            for (int i = 1; i <= CellCount(sheet); ++i)
                texts.SetText(sheet, i, form->Box(sheet, i).Text());
        return texts;
    };
    const auto expectCheckOfShown = [&](const char* what) {
        SCOPED_TRACE(what);
        // Lets pending events run before the status text is read.
        QApplication::processEvents();
        const auto n = int(CheckDeclaration(shown(), QDate::currentDate()).size());
        EXPECT_EQ(form->StatusProblems->text(), n == 1 ? QString("· 1 problem") : QString("· %1 problems").arg(n));
        if (form->ProblemsList1->isVisible())
            EXPECT_EQ(form->ProblemsList1->Count(), n);
    };
    Declaration host;
    for (const Field& field : Fields())
        if (field.IsHosts() && field.part != FieldPart::TearOff && field.kind == FieldKind::Text)
            for (int box : field.Boxes())
                host.SetText(field.sheet, box, "Q");
    SaveHostDetails(host, DefaultHostDetailsPath());
    Action(*form, "Checkform1")->trigger();
    Action(*form, "Fillhostdetails1")->trigger();
    expectCheckOfShown("Fill host details");
    Reach(F("surname"));
    Type("ab");
    // Marks the edits as saved without writing a file, so the next command starts with nothing
    // unsaved.
    form->Edits.MarkSaved();
    Action(*form, "Nextguest1")->trigger();
    expectCheckOfShown("Next guest");
    // Must be set before the form is built, as it takes effect at the start. TearDown removes it
    // again.
    AppSettings().setValue("hostDetails/atStart", true);
    form = ShownForm(ui);
    expectCheckOfShown("a start with host details");
}

TEST(EditingState, TheHistoryIsBounded) {
    EditingState edits;
    for (int i = 0; i < 3 * EditingState::kHistoryLimit; ++i) {
        // Without this, typed writes could join into one step and the limit would not be reached.
        edits.EndRun();
        // Each write changes its box: box 1 gets A at i = 0 and, 30 writes later, E, because 30 %
        // 26 is 4.
        edits.Write({1, 1 + i % 30}, QString(QChar(u'A' + i % 26)), EditKind::Typed);
    }
    EXPECT_EQ(edits.History().count(), EditingState::kHistoryLimit);
}

TEST(EditingState, DroppedRedoStepsNeverComeBackAndTheSavedPointStays) {
    EditingState edits;
    edits.Write({1, 1}, QStringLiteral("A"), EditKind::Typed);
    edits.MarkSaved();
    // Keeps B out of the saved step, so the history is A (saved), B, C.
    edits.EndRun();
    edits.Write({1, 2}, QStringLiteral("B"), EditKind::Typed);
    edits.EndRun();
    edits.Write({1, 3}, QStringLiteral("C"), EditKind::Typed);
    // Two undos take back C and then B, landing exactly on the saved point.
    ASSERT_TRUE(edits.Undo());
    ASSERT_TRUE(edits.Undo());
    EXPECT_TRUE(edits.Saved());
    edits.DropRedo();
    EXPECT_FALSE(edits.CanRedo());
    // A redo with nothing ahead reports false and leaves box 2 empty.
    EXPECT_FALSE(edits.Redo());
    EXPECT_EQ(edits.Text({1, 2}), QString());
    EXPECT_TRUE(edits.Saved());
    // Dropping the redo steps removes only what lies ahead; A, from before the saved point, can
    // still be undone.
    ASSERT_TRUE(edits.Undo()) << "the steps before are still there";
    EXPECT_EQ(edits.Text({1, 1}), QString());
}

} // namespace
