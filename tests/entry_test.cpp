// Typing through the form: the focus advance, arrows, clicks and the two sheets.
#include "TestSupport.h"
#include "platform/Settings.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <functional>
#include <tuple>

#include "Errors.h"

namespace {

// Every box takes every character here, as without typing by field.
struct Entry : ::testing::Test {
    void SetUp() override {
        AppSettings().setValue("Typing/ByField", false);
        form = ShownForm(ui);
    }
    void TearDown() override { AppSettings().remove("Typing/ByField"); }
    auto& S1(int i) const { return form->Box(1, i); }
    auto& S2(int i) const { return form->Box(2, i); }
    void Click(int sheet, int i) { ClickBox(*form, sheet, i); }
    // What the front shows selected in box `i`: its text, while the caret is there with it selected.
    QString SelectedIn(int i) const {
        const SheetView* front = form->View(1);
        return front->CurrentBox() == i && front->Selected() ? S1(i).Text() : QString();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { Press(key, mods); }
    bool OnSheet(int sheet) const {
        return form->windowTitle() == (sheet == 1 ? "list_1" : "list_2") && form->SheetOnShow() == sheet &&
               (sheet == 1 ? form->Image1 : form->Image2)->isVisible() &&
               !(sheet == 1 ? form->Image2 : form->Image1)->isVisible();
    }
    ScriptedUi ui;
    std::unique_ptr<TForm1> form;
};

TEST_F(Entry, TypingAdvancesAcrossRunsAndRows) {
    struct Case {
        int sheet, from;
        QString typed;
        int focusSheet, focusCell, current;
    };
    const Case cases[] = {
        {1, 5, "a", 1, 6, 6},
        {1, 35, "b", 1, 36, 36},       // end of a row into the next
        {1, 104, " ", 1, 105, 105},    // a space counts as a character
        {1, 730, "c", 1, 731, 731},
        {1, 731, "d", 2, 1, 1},        // the last front box brings the back up
        {2, 33, "e", 2, 34, 34},
        {2, 162, "f", 2, 163, 163},
        {2, 578, "g", 2, 578, 578},    // the back has no hand-off
    };
    for (const Case& c : cases) {
        (c.sheet == 1 ? Action(*form, "list11") : Action(*form, "list21"))->trigger();
        Click(c.sheet, c.from);
        Type(c.typed);
        const QString where = QString("sheet %1 cell %2").arg(c.sheet).arg(c.from);
        EXPECT_EQ(form->Box(c.sheet, c.from).Text(), c.typed.toUpper()) << where.toStdString();
        EXPECT_EQ(form->FocusedBox(), (CellRef{c.focusSheet, c.focusCell})) << where.toStdString();
        EXPECT_EQ(form->CurrentCell, c.current) << where.toStdString();
        EXPECT_TRUE(OnSheet(c.focusSheet)) << where.toStdString();
    }
}

TEST_F(Entry, SelectedCharacterIsReplacedAndAClickedFullCellRefuses) {
    form->TypeOver = false; // Options > Type over a clicked box, switched off
    Type("ab");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 3}));
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
    EXPECT_EQ(SelectedIn(1), "A") << "a cell reached by an arrow has its character selected";
    Type("x");
    EXPECT_EQ(S1(1).Text(), "X");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 2}));
    Click(1, 1);
    Type("y");
    EXPECT_EQ(S1(1).Text(), "X");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
}

// The form's last box holds a tear-off copy when the caret reaches it, selected: the same
// letter typed over it changes no text, and the box must not stay selected as if untyped.
TEST_F(Entry, TheSameLetterTypedOverTheLastBoxLeavesItUnselected) {
    Action(*form, "list21")->trigger();
    S2(578).SetText("W");
    Click(2, 577);
    Type("a");
    ASSERT_EQ(form->FocusedBox(), (CellRef{2, 578}));
    ASSERT_TRUE(form->View(2)->Selected());
    Type("w");
    EXPECT_EQ(S2(578).Text(), "W");
    EXPECT_FALSE(form->View(2)->Selected());
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 578}));
}

TEST_F(Entry, ErasingStaysInTheCellExceptOnTheLastFrontBox) {
    S1(10).SetText("Q");
    Click(1, 10);
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(S1(10).Text(), "");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 10}));
    EXPECT_EQ(form->CurrentCell, 10);
    S1(731).SetText("Z");
    Action(*form, "list11")->trigger();
    Click(1, 731);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    EXPECT_EQ(S1(731).Text(), "");
    EXPECT_TRUE(OnSheet(2));
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 1}));
    EXPECT_EQ(form->CurrentCell, 1);
}

TEST_F(Entry, ArrowsStepFromTheCurrentCellWithinTheSheet) {
    struct Case {
        int sheet, click;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int focus, current;
    };
    const Case cases[] = {
        {1, 1, Qt::Key_Left, {}, 1, 1},
        {1, 731, Qt::Key_Right, {}, 731, 731}, // the arrow never brings the back up
        {1, 40, Qt::Key_Right, Qt::ControlModifier, 41, 41},
        {1, 40, Qt::Key_Left, Qt::ShiftModifier, 39, 39},
        {2, 1, Qt::Key_Left, {}, 1, 1},
        {2, 578, Qt::Key_Right, {}, 578, 578},
        {2, 300, Qt::Key_Right, {}, 301, 301},
        {2, 300, Qt::Key_Up, {}, 274, 274}, // to the row above, where the arrows do not go
    };
    for (const Case& c : cases) {
        (c.sheet == 1 ? Action(*form, "list11") : Action(*form, "list21"))->trigger();
        Click(c.sheet, c.click);
        Key(c.key, c.mods);
        const std::string where = QString("sheet %1 cell %2").arg(c.sheet).arg(c.click).toStdString();
        EXPECT_EQ(form->FocusedBox(), (CellRef{c.sheet, c.focus})) << where;
        EXPECT_EQ(form->CurrentCell, c.current) << where;
        EXPECT_TRUE(OnSheet(c.sheet)) << where;
    }
}

// A clicked box takes a new character as a box reached by an arrow does: the same text,
// the same change events, the same focus and CurrentCell afterwards.
TEST_F(Entry, AClickedFullBoxIsTypedOverAsASelectedOneIs) {
    struct Case {
        const char* what;
        int box;
        std::function<void()> act;
        QString text;
        int focus;
    };
    const Case cases[] = {
        {"a letter", 10, [] { Type("y"); }, "Y", 11},
        {"the same letter", 10, [] { Type("q"); }, "Q", 11},
        {"a space", 10, [] { Type(" "); }, " ", 11},
        {"Delete", 10, [this] { Key(Qt::Key_Delete); }, "", 10},
        {"Backspace", 10, [this] { Key(Qt::Key_Backspace); }, "", 10},
        {"a letter into the last front box", 731, [] { Type("y"); }, "Y", -1},
    };
    for (const Case& c : cases) {
        std::vector<std::tuple<QString, int, int>> seen[2];
        for (int way = 0; way < 2; ++way) {
            Action(*form, "list11")->trigger();
            form->Edits.Write({1, c.box}, "Q", EditKind::Assigned);
            Click(1, c.box - 1);
            if (way == 0) {
                Key(Qt::Key_Right); // reached by an arrow: its character is selected
                ASSERT_EQ(SelectedIn(c.box), "Q") << c.what;
            } else {
                Click(1, c.box); // clicked: the caret stands in it, nothing selected
                ASSERT_EQ(SelectedIn(c.box), "") << c.what;
            }
            const auto handler = S1(c.box).OnChange;
            S1(c.box).OnChange = [&, handler](QObject* s) {
                seen[way].emplace_back(S1(c.box).Text(), form->CurrentCell, form->SheetOnShow());
                handler(s);
            };
            c.act();
            S1(c.box).OnChange = handler;
            EXPECT_EQ(S1(c.box).Text(), c.text) << c.what << (way ? " clicked" : " arrowed");
            const CellRef focus = c.focus < 0 ? CellRef{2, 1} : CellRef{1, c.focus};
            EXPECT_EQ(form->FocusedBox(), focus) << c.what << (way ? " clicked" : " arrowed");
            EXPECT_EQ(form->CurrentCell, c.focus < 0 ? 1 : c.focus) << c.what;
        }
        EXPECT_EQ(seen[0], seen[1]) << c.what;
        EXPECT_EQ(seen[1].size(), 1u) << c.what;
    }
}

TEST_F(Entry, ArrowsMoveFromCurrentCellNotFromTheFocusAfterTab) {
    Click(1, 10);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 12}));
    EXPECT_EQ(form->CurrentCell, 10);
    Key(Qt::Key_Left);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 9}));
    EXPECT_EQ(form->CurrentCell, 9);
}

TEST_F(Entry, ProgramAssignments) {
    S1(20).SetText("k");
    EXPECT_EQ(form->CurrentCell, 21);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 21}));
    Click(1, 5);
    S1(20).SetText("k");
    EXPECT_EQ(form->CurrentCell, 5) << "the same text raises nothing";
    S1(20).SetText("kk");
    EXPECT_EQ(form->CurrentCell, 20);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 5})) << "a longer text does not move the focus";
    EXPECT_EQ(S1(20).Text(), "kk");
}

TEST_F(Entry, AssignmentToTheSheetNotOnShowFailsWithTheTextInPlace) {
    Action(*form, "list21")->trigger();
    try {
        S1(20).SetText("m");
        FAIL() << "expected the focus move to fail";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Cannot focus a disabled or invisible window");
    }
    EXPECT_EQ(S1(20).Text(), "m");
    EXPECT_EQ(form->CurrentCell, 21);
    // CurrentCell now points past the back's last cell; an arrow brings it back first.
    EXPECT_THROW(S1(700).SetText("n"), EInvalidOperation);
    ASSERT_EQ(form->CurrentCell, 701);
    Key(Qt::Key_Left);
    EXPECT_EQ(form->CurrentCell, 577);
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 577}));
}

TEST_F(Entry, AssigningTheLastFrontBoxHandsOffEvenWithTheBackOnShow) {
    Action(*form, "list21")->trigger();
    Click(2, 50);
    S1(731).SetText("");
    EXPECT_EQ(form->CurrentCell, 50) << "an equal text raises nothing";
    S1(731).SetText("w");
    EXPECT_TRUE(OnSheet(2));
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 1}));
    EXPECT_EQ(form->CurrentCell, 1);
}

TEST_F(Entry, SwitchingSheets) {
    S1(3).SetText("xyz");
    S1(7).SetText("7");
    Click(1, 200);
    Action(*form, "list11")->trigger();
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 200})) << "showing the sheet on show changes nothing";
    EXPECT_EQ(form->CurrentCell, 200);
    Action(*form, "list21")->trigger();
    EXPECT_TRUE(OnSheet(2));
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 1}));
    EXPECT_EQ(form->CurrentCell, 1);
    Click(2, 50);
    Action(*form, "list21")->trigger();
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 50}));
    EXPECT_EQ(form->CurrentCell, 50);
    Action(*form, "list11")->trigger();
    EXPECT_TRUE(OnSheet(1));
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
    EXPECT_EQ(S1(3).Text(), "xyz");
    EXPECT_EQ(S1(7).Text(), "7");
}

TEST_F(Entry, ControlPageKeysTurnToTheOtherSheet) {
    Click(1, 200);
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_TRUE(OnSheet(2));
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 1}));
    EXPECT_EQ(form->CurrentCell, 1);
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_TRUE(OnSheet(1));
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_TRUE(OnSheet(2));
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_TRUE(OnSheet(1));
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
    Key(Qt::Key_PageDown);
    EXPECT_TRUE(OnSheet(1)) << "Page Down alone is the cell's";
}

// The texts of `count` boxes from `first` on, one string.
QString Boxes(const TForm1& form, int sheet, int first, int count) {
    QString out;
    for (int i = first; i < first + count; ++i)
        out += form.Box(sheet, i).Text().isEmpty() ? QStringLiteral("_") : form.Box(sheet, i).Text();
    return out;
}

TEST_F(Entry, APasteTypesItsTextBoxByBox) {
    struct Case {
        const char* what;
        int from;
        QString pasted;
        QString surname, givenNames; // their first 8 boxes
        int focus;
        QString leftOut; // named on the status line
    };
    const Case cases[] = {
        {"a line break is Enter", 1, QString::fromUtf8("ИВАНОВ\nИВАН"), QString::fromUtf8("ИВАНОВ__"),
         QString::fromUtf8("ИВАН____"), 40, ""},
        {"CR LF is one Enter", 1, "ab\r\ncd", "AB______", "CD______", 38, ""},
        {"lower case, a tab and characters no file holds", 1, QString::fromUtf8("x\ty✓z😀✓"), "XYZ_____",
         "________", 4, QString::fromUtf8("\"✓\", \"😀\"")},
        // Windows-1251's undefined byte reads as U+0098: left out and named, not a stop.
        {"a C1 control character", 1, QString::fromUtf8("a\u0098b"), "AB______", "________", 3, "U+0098"},
        {"from a box in the middle", 3, "pq", "__PQ____", "________", 5, ""},
    };
    for (const Case& c : cases) {
        for (int i = 1; i <= 70; ++i)
            form->Edits.Write({1, i}, "", EditKind::Assigned);
        form->StatusBar1->clearMessage();
        Click(1, c.from);
        QApplication::clipboard()->setText(c.pasted);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Boxes(*form, 1, 1, 8), c.surname) << c.what;
        EXPECT_EQ(Boxes(*form, 1, 36, 8), c.givenNames) << c.what;
        EXPECT_EQ(form->FocusedBox(), (CellRef{1, c.focus})) << c.what;
        EXPECT_EQ(form->CurrentCell, c.focus) << c.what;
        EXPECT_EQ(form->StatusBar1->currentMessage(),
                  c.leftOut.isEmpty()
                      ? QString()
                      : QString("Pasted characters left out, as a declaration file cannot hold them: %1.").arg(c.leftOut))
            << c.what;
        if (&c == cases) {
            // Typed, the names also went into the tear-off parts that repeat them.
            EXPECT_EQ(Boxes(*form, 1, 434, 7), QString::fromUtf8("ИВАНОВ_"));
            EXPECT_EQ(Boxes(*form, 2, 544, 5), QString::fromUtf8("ИВАН_"));
            EXPECT_FALSE(form->Document.Saved());
        }
    }
}

TEST_F(Entry, APasteCrossesToTheBackAndStopsAtItsLastBox) {
    Click(1, 729);
    QApplication::clipboard()->setText("025xyz");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Boxes(*form, 1, 728, 4), "_025");
    EXPECT_TRUE(OnSheet(2));
    EXPECT_EQ(Boxes(*form, 2, 1, 4), "XYZ_");
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 4}));
    Click(2, 576);
    QApplication::clipboard()->setText("abcdef\ngh");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Boxes(*form, 2, 575, 4), "_ABC") << "nothing past the last box, nothing over it";
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 578}));
    EXPECT_EQ(form->CurrentCell, 578);
}

TEST_F(Entry, TheContextMenusPasteTypesToo) {
    Click(1, 1);
    QApplication::clipboard()->setText("klm");
    QMenu* menu = ContextMenuAtBox(*form, 1, 1);
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    ASSERT_NE(paste, nullptr);
    menu->close();
    paste->trigger();
    EXPECT_EQ(Boxes(*form, 1, 1, 4), "KLM_");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 4}));
}

TEST_F(Entry, WithTypingOverOffAPasteIntoAClickedFullBoxIsRefusedAsTypingIs) {
    form->TypeOver = false;
    form->Edits.Write({1, 1}, "Q", EditKind::Assigned);
    Click(1, 1);
    QApplication::clipboard()->setText("abc");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Boxes(*form, 1, 1, 4), "Q___");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
}

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Text that comes without a key, as a line edit took it into the box it reached: an input
// method's commit into the focused box, and, without typing by field, a drop of one character
// on an empty box (more than a box holds is refused); each moves on as a typed letter does.
TEST_F(Entry, TextWithoutKeysIsTypedAsALineEditTookIt) {
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("ж"));
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    EXPECT_EQ(S1(1).Text(), QString::fromUtf8("Ж"));
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 2}));
    DropOnBox(*form, 1, 5, "q");
    EXPECT_EQ(S1(5).Text(), "Q");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 6}));
    DropOnBox(*form, 1, 8, "abc");
    EXPECT_EQ(S1(8).Text(), "");
    EXPECT_EQ(form->GatherDeclaration().Text(1, 9), "") << "nothing spills into the next box";
}

// The last box has no next one to move to: the letter typed stays in it, after the caret,
// black on white, not selected as the box was when the keys reached it.
TEST_F(Entry, ALetterTypedIntoTheLastBoxIsNotLeftSelected) {
    Action(*form, "list21")->trigger();
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(form->FocusedBox(), (CellRef{2, kSheet2Cells}));
    ASSERT_TRUE(form->View(2)->Selected());
    Type("w");
    EXPECT_EQ(S2(kSheet2Cells).Text(), "W");
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, kSheet2Cells}));
    EXPECT_FALSE(form->View(2)->Selected());
    const QImage box = BoxImage(*form, 2, kSheet2Cells);
    int darkest = 255;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            darkest = std::min(darkest, qGray(box.pixel(x, y)));
    EXPECT_LT(darkest, 40) << "the letter is black, not the selection's";
}

TEST_F(Entry, ASwitchRepaintsTheWindowOnce) {
    // The sheet paints its boxes: one paint of the one widget is the whole switch.
    PaintCounter picture;
    form->Image2->installEventFilter(&picture);
    Action(*form, "list21")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(picture.paints, 1);
}

TEST_F(Entry, TypingBelowTheVisiblePartBringsItIntoView) {
    form->resize(600, 400);
    QApplication::processEvents();
    Click(1, 500);
    Type(QString::fromUtf8("ЖЁ12"));
    EXPECT_EQ(S1(501).Text(), QString::fromUtf8("Ё"));
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 504}));
    EXPECT_EQ(form->Image1->pos(), QPoint(0, 0)) << "cells keep their places on the picture";
    EXPECT_TRUE(BoxInView(*form, 1, 504))
        << "the focused box is in view";
}

} // namespace
