// Typing through the form: the focus advance, arrows, clicks and the two sheets.
#include "TestSupport.h"

#include <QScrollArea>

#include "Errors.h"

namespace {

struct Entry : ::testing::Test {
    void SetUp() override { form = ShownForm(ui); }
    TCellEdit* S1(int i) const { return form->Sheet1Cells[i]; }
    TCellEdit* S2(int i) const { return form->Sheet2Cells[i]; }
    void Click(TCellEdit* cell) { QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(11, 14)); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(Focused(), key, mods); }
    bool OnSheet(int sheet) const {
        return form->windowTitle() == (sheet == 1 ? "list_1" : "list_2") && form->SheetOnShow() == sheet &&
               (sheet == 1 ? S1(1) : S2(1))->isVisible() && !(sheet == 1 ? S2(1) : S1(1))->isVisible();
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
        (c.sheet == 1 ? form->list11 : form->list21)->trigger();
        Click(c.sheet == 1 ? S1(c.from) : S2(c.from));
        Type(c.typed);
        const QString where = QString("sheet %1 cell %2").arg(c.sheet).arg(c.from);
        EXPECT_EQ((c.sheet == 1 ? S1(c.from) : S2(c.from))->Text(), c.typed.toUpper()) << where.toStdString();
        EXPECT_EQ(Focused(), c.focusSheet == 1 ? S1(c.focusCell) : S2(c.focusCell)) << where.toStdString();
        EXPECT_EQ(form->CurrentCell, c.current) << where.toStdString();
        EXPECT_TRUE(OnSheet(c.focusSheet)) << where.toStdString();
    }
}

TEST_F(Entry, SelectedCharacterIsReplacedAndAClickedFullCellRefuses) {
    Type("ab");
    EXPECT_EQ(Focused(), S1(3));
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(Focused(), S1(1));
    EXPECT_EQ(S1(1)->selectedText(), "A") << "a cell reached by an arrow has its character selected";
    Type("x");
    EXPECT_EQ(S1(1)->Text(), "X");
    EXPECT_EQ(Focused(), S1(2));
    Click(S1(1));
    Type("y");
    EXPECT_EQ(S1(1)->Text(), "X");
    EXPECT_EQ(Focused(), S1(1));
}

TEST_F(Entry, ErasingStaysInTheCellExceptOnTheLastFrontBox) {
    S1(10)->SetText("Q");
    Click(S1(10));
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(S1(10)->Text(), "");
    EXPECT_EQ(Focused(), S1(10));
    EXPECT_EQ(form->CurrentCell, 10);
    S1(731)->SetText("Z");
    form->list11->trigger();
    Click(S1(731));
    Key(Qt::Key_Delete);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    EXPECT_EQ(S1(731)->Text(), "");
    EXPECT_TRUE(OnSheet(2));
    EXPECT_EQ(Focused(), S2(1));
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
        {2, 300, Qt::Key_Up, {}, 300, 300},
    };
    for (const Case& c : cases) {
        (c.sheet == 1 ? form->list11 : form->list21)->trigger();
        Click(c.sheet == 1 ? S1(c.click) : S2(c.click));
        Key(c.key, c.mods);
        const std::string where = QString("sheet %1 cell %2").arg(c.sheet).arg(c.click).toStdString();
        EXPECT_EQ(Focused(), c.sheet == 1 ? S1(c.focus) : S2(c.focus)) << where;
        EXPECT_EQ(form->CurrentCell, c.current) << where;
        EXPECT_TRUE(OnSheet(c.sheet)) << where;
    }
}

TEST_F(Entry, ArrowsMoveFromCurrentCellNotFromTheFocusAfterTab) {
    Click(S1(10));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), S1(12));
    EXPECT_EQ(form->CurrentCell, 10);
    Key(Qt::Key_Left);
    EXPECT_EQ(Focused(), S1(9));
    EXPECT_EQ(form->CurrentCell, 9);
}

TEST_F(Entry, ProgramAssignments) {
    S1(20)->SetText("k");
    EXPECT_EQ(form->CurrentCell, 21);
    EXPECT_EQ(Focused(), S1(21));
    Click(S1(5));
    S1(20)->SetText("k");
    EXPECT_EQ(form->CurrentCell, 5) << "the same text raises nothing";
    S1(20)->SetText("kk");
    EXPECT_EQ(form->CurrentCell, 20);
    EXPECT_EQ(Focused(), S1(5)) << "a longer text does not move the focus";
    EXPECT_EQ(S1(20)->Text(), "kk");
}

TEST_F(Entry, AssignmentToTheSheetNotOnShowFailsWithTheTextInPlace) {
    form->list21->trigger();
    try {
        S1(20)->SetText("m");
        FAIL() << "expected the focus move to fail";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Cannot focus a disabled or invisible window");
    }
    EXPECT_EQ(S1(20)->Text(), "m");
    EXPECT_EQ(form->CurrentCell, 21);
    // CurrentCell now points past the back's last cell; an arrow brings it back first.
    EXPECT_THROW(S1(700)->SetText("n"), EInvalidOperation);
    ASSERT_EQ(form->CurrentCell, 701);
    Key(Qt::Key_Left);
    EXPECT_EQ(form->CurrentCell, 577);
    EXPECT_EQ(Focused(), S2(577));
}

TEST_F(Entry, AssigningTheLastFrontBoxHandsOffEvenWithTheBackOnShow) {
    form->list21->trigger();
    Click(S2(50));
    S1(731)->SetText("");
    EXPECT_EQ(form->CurrentCell, 50) << "an equal text raises nothing";
    S1(731)->SetText("w");
    EXPECT_TRUE(OnSheet(2));
    EXPECT_EQ(Focused(), S2(1));
    EXPECT_EQ(form->CurrentCell, 1);
}

TEST_F(Entry, SwitchingSheets) {
    S1(3)->SetText("xyz");
    S1(7)->SetText("7");
    Click(S1(200));
    form->list11->trigger();
    EXPECT_EQ(Focused(), S1(200)) << "showing the sheet on show changes nothing";
    EXPECT_EQ(form->CurrentCell, 200);
    form->list21->trigger();
    EXPECT_TRUE(OnSheet(2));
    EXPECT_EQ(Focused(), S2(1));
    EXPECT_EQ(form->CurrentCell, 1);
    Click(S2(50));
    form->list21->trigger();
    EXPECT_EQ(Focused(), S2(50));
    EXPECT_EQ(form->CurrentCell, 50);
    form->list11->trigger();
    EXPECT_TRUE(OnSheet(1));
    EXPECT_EQ(Focused(), S1(1));
    EXPECT_EQ(S1(3)->Text(), "xyz");
    EXPECT_EQ(S1(7)->Text(), "7");
}

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(Entry, ASwitchRepaintsTheWindowOnce) {
    PaintCounter picture, cell;
    form->Image2->installEventFilter(&picture);
    form->Sheet2Cells[2]->installEventFilter(&cell);
    form->list21->trigger();
    QApplication::processEvents();
    EXPECT_EQ(picture.paints, 1);
    EXPECT_EQ(cell.paints, 1);
}

TEST_F(Entry, TypingBelowTheVisiblePartBringsItIntoView) {
    form->resize(600, 400);
    QApplication::processEvents();
    Click(S1(500));
    Type(QString::fromUtf8("ЖЁ12"));
    EXPECT_EQ(S1(501)->Text(), QString::fromUtf8("Ё"));
    EXPECT_EQ(Focused(), S1(504));
    EXPECT_EQ(form->Image1->pos(), QPoint(0, 0)) << "cells keep their places on the picture";
    const QRect view(QPoint(0, 0), form->ScrollBox1->viewport()->size());
    EXPECT_TRUE(view.contains(QRect(S1(504)->mapTo(form->ScrollBox1->viewport(), QPoint(0, 0)), S1(504)->size())))
        << "the focused box is in view";
}

} // namespace
