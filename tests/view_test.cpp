// The whole form in reach: the view follows the focus on any screen, the focused box is
// marked, the status line and screen readers say where the focus is, and Enter,
// Shift+Enter and Backspace move by fields.
#include "Pictures.h"
#include "TestSupport.h"
#include "cells/Places.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

struct View : ::testing::Test {
    void SetUp() override { form = ShownForm(ui); }
    auto& Box(int sheet, int i) const { return form->Box(sheet, i); }
    QWidget* Viewport() const { return form->ScrollBox1->viewport(); }
    bool InView(int sheet, int i) const { return BoxInView(*form, sheet, i); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { Press(key, mods); }
    // A laptop's window: the sheet does not fit.
    void Small() {
        form->resize(1000, 600);
        QApplication::processEvents();
    }
    ScriptedUi ui;
    std::unique_ptr<TForm1> form;
};

TEST_F(View, TypingThroughBothSheetsKeepsTheFocusedBoxInView) {
    Small();
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i) {
            ASSERT_EQ(form->FocusedBox(), (CellRef{sheet, i}));
            ASSERT_TRUE(InView(sheet, i)) << "sheet " << sheet << " box " << i;
            Type(TakenHere(sheet, i));
        }
    EXPECT_EQ(Box(2, 578).Text(), "A");
}

TEST_F(View, TheRowsAroundAndTheRowsLabelStayInViewWhereTheyFit) {
    Small();
    Box(1, 470).SetFocus(); // tear-off part, given name: a row above and below
    QApplication::processEvents();
    const ViewTarget target = CellViewTarget(1, 470);
    const int y = form->ScrollBox1->verticalScrollBar()->value();
    EXPECT_LE(y, target.want.top()) << "the row above shows";
    EXPECT_GE(y + Viewport()->height(), target.want.bottom()) << "the row below shows";
    EXPECT_EQ(form->ScrollBox1->horizontalScrollBar()->value(), 0)
        << "the row's start, with its label, shows";
    // Moving within the view scrolls nothing.
    Box(1, 475).SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->ScrollBox1->verticalScrollBar()->value(), y);
}

TEST_F(View, ClicksArrowsTabAndFilesBringTheFocusIntoView) {
    Small();
    // Scrolled by the user until the box's centre is just in sight, and clicked there.
    QScrollBar* down = form->ScrollBox1->verticalScrollBar();
    down->setValue(down->value() + form->BoxRect(1, 700).center().y() + 2 - ViewRect(*form).bottom());
    ASSERT_FALSE(InView(1, 700));
    ClickBox(*form, 1, 700);
    EXPECT_TRUE(InView(1, 700));
    Key(Qt::Key_Right);
    EXPECT_TRUE(InView(1, 701));
    Box(1, 10).SetFocus();
    EXPECT_TRUE(InView(1, 10));
    for (int i = 0; i < 700; ++i)
        Key(Qt::Key_Tab);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 710}));
    EXPECT_TRUE(InView(1, 710));
}

TEST_F(View, ASheetSwitchShowsTheNewSheetFromItsTop) {
    Small();
    Box(1, 731).SetFocus();
    ASSERT_GT(form->ScrollBox1->verticalScrollBar()->value(), 0);
    Action(*form, "list21")->trigger();
    EXPECT_EQ(form->ScrollBox1->verticalScrollBar()->value(), 0);
    EXPECT_EQ(form->ScrollBox1->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(InView(2, 1));
}

TEST_F(View, AScreenThatHoldsTheSheetShowsNoScrollBars) {
    form->resize(1300, 1900);
    QApplication::processEvents();
    EXPECT_FALSE(form->ScrollBox1->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->ScrollBox1->verticalScrollBar()->isVisible());
    EXPECT_EQ(form->Image1->mapTo(form->centralWidget(), QPoint(0, 0)), QPoint(0, 0))
        << "the picture sits at the client area's top-left";
    Box(1, 731).SetFocus();
    EXPECT_EQ(form->Image1->mapTo(form->centralWidget(), QPoint(0, 0)), QPoint(0, 0));
}

TEST_F(View, TheMouseWheelScrolls) {
    Small();
    QWheelEvent wheel(QPointF(50, 50), Viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Viewport(), &wheel);
    EXPECT_GT(form->ScrollBox1->verticalScrollBar()->value(), 0);
}

TEST_F(View, UpAndDownDoNotMoveTheView) {
    Small();
    Key(Qt::Key_Down);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(form->ScrollBox1->verticalScrollBar()->value(), 0);
}

TEST_F(View, TheFocusedBoxIsMarkedOnScreen) {
    const auto frameColour = [&](int sheet, int i) { return BoxImage(*form, sheet, i).pixelColor(1, 14); };
    EXPECT_NE(frameColour(1, 1), QColor(Qt::white)) << "an empty focused box is marked";
    EXPECT_EQ(frameColour(1, 2), QColor(Qt::white)) << "other boxes are not";
    Type("A");
    EXPECT_EQ(frameColour(1, 1), QColor(Qt::white)) << "the mark leaves with the focus";
    EXPECT_NE(frameColour(1, 2), QColor(Qt::white));
}

TEST_F(View, TheStatusLineSaysWhereTheFocusIs) {
    const struct {
        int sheet, index;
        const char* says;
    } cases[] = {
        {1, 1, "list_1 · Фамилия · 1/35"},
        {1, 3, "list_1 · Фамилия · 3/35"},
        {1, 110, "list_1 · Дата рождения: год · 2/4"},
        {1, 731, "list_1 · Срок пребывания до: год · 4/4 · follows Срок пребывания до: год, section 1"},
        {2, 1, "list_2 · Область, край, республика, АО · 1/33"},
        {2, 163, "list_2 · Юр. лицо · 1/1"},
        {2, 578, "list_2 · Имя, Отчество · 35/35 · follows Имя, Отчество, section 1"},
    };
    for (const auto& c : cases) {
        (c.sheet == 1 ? Action(*form, "list11") : Action(*form, "list21"))->trigger();
        Box(c.sheet, c.index).SetFocus();
        EXPECT_EQ(form->StatusPlace->text(), QString::fromUtf8(c.says));
        EXPECT_TRUE(form->StatusBar1->isVisible());
    }
}

// A file is opened while the window is not the active one: after a file dialog closes, and
// for the file named at start, before the window is activated.
TEST_F(View, TheStatusLineNamesTheFocusedBoxAfterAnOpen) {
    QTemporaryDir dir;
    const QString file = dir.filePath("f.brg");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("A\r\nB\r\n");
    out.close();
    for (int round = 0; round < 2; ++round) {
        Box(1, 300).SetFocus();
        ASSERT_EQ(form->StatusPlace->text(), CellPlace(1, 300));
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        if (round == 0) {
            ui.QueueFile(file);
            Action(*form, "Opentextfile1")->trigger();
        } else {
            form->OpenTextFile(file, form.get());
        }
        EXPECT_EQ(form->StatusPlace->text(), CellPlace(1, 1)) << round;
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
}

// Read as a screen reader reads them: through each box's accessible interface.
TEST_F(View, EveryBoxHasAnAccessibleName) {
    // A screen reader finds the boxes of the sheet on show.
    const auto name = [&](int sheet, int index) {
        Action(*form, sheet == 1 ? "list11" : "list21")->trigger();
        QAccessibleInterface* iface = BoxAccessible(*form, sheet, index);
        return iface ? iface->text(QAccessible::Name) : QString("(no interface)");
    };
    EXPECT_EQ(name(1, 3), QString::fromUtf8("Фамилия, box 3 of 35"));
    EXPECT_EQ(name(1, 113), QString::fromUtf8("Пол: мужской, box 1 of 1"));
    EXPECT_EQ(name(2, 509), QString::fromUtf8("Фамилия, box 1 of 35"));
    EXPECT_EQ(name(2, 153), QString::fromUtf8("Тел., box 1 of 10"));
    QAccessibleInterface* iface = BoxAccessible(*form, 2, 153);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText) << "still the line edit's own interface";
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i)
            ASSERT_FALSE(name(sheet, i).isEmpty()) << sheet << "/" << i;
}

// The letters are printed in the boxes' colours, so a dark desktop never reaches them:
// not when the window starts under it, nor when the desktop turns dark while it runs.
TEST(ViewColours, BoxesStayBlackOnWhiteUnderADarkDesktop) {
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    // As the screen shows them: a box holding a letter, away from the focus's frame, is white
    // about a black letter.
    const auto expectBlackOnWhite = [](TForm1& form, const char* when) {
        for (const int index : {2, 113}) {
            form.Edits.Write({1, index}, QString::fromUtf8("Ж"), EditKind::Assigned);
            const QImage box = BoxImage(form, 1, index);
            ASSERT_FALSE(box.isNull());
            EXPECT_EQ(QColor(box.pixel(3, 3)), QColor(Qt::white)) << when << index;
            int darkest = 255;
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x)
                    darkest = std::min(darkest, qGray(box.pixel(x, y)));
            EXPECT_LT(darkest, 40) << when << index << ": the letter is black";
        }
    };
    ScriptedUi ui;
    {
        QApplication::setPalette(dark);
        auto form = ShownForm(ui);
        expectBlackOnWhite(*form, "started dark ");
    }
    QApplication::setPalette(desktop);
    auto form = ShownForm(ui);
    expectBlackOnWhite(*form, "started light ");
    QApplication::setPalette(dark);
    QApplication::processEvents();
    expectBlackOnWhite(*form, "turned dark ");
    QApplication::setPalette(desktop);
}

TEST_F(View, FieldKeysMoveByFieldsAndRows) {
    enum What { Enter, ShiftEnter, Up, Down, Backspace };
    const struct {
        int sheet, from;
        What key;
        int sheetAfter, to;
    } cases[] = {
        {1, 5, Enter, 1, 36},    // surname to given names
        {1, 105, Enter, 1, 113}, // a date is one field: birth day to sex
        {1, 107, Enter, 1, 113}, // from its month too
        {1, 113, Enter, 1, 115}, // a group of marks is one field
        {1, 114, Enter, 1, 115},
        {1, 253, Enter, 1, 260}, // the seven purposes at once
        {1, 300, Enter, 1, 301}, // a date's last box
        {1, 730, Enter, 2, 1},   // past the front's last field: the back comes up
        {2, 437, Enter, 2, 489}, // the organisation's name is one field over two rows
        {2, 461, Enter, 2, 489},
        {2, 163, Enter, 2, 165},
        {2, 570, Enter, 2, 570},      // the back's last field: nothing
        {1, 40, ShiftEnter, 1, 36},   // to the start of the field
        {1, 36, ShiftEnter, 1, 1},    // already there: the field before
        {1, 109, ShiftEnter, 1, 105}, // a date's year to its day
        {1, 105, ShiftEnter, 1, 71},
        {1, 257, ShiftEnter, 1, 253}, // a mark to its group's first
        {2, 465, ShiftEnter, 2, 437}, // the name's second row to its first
        {2, 509, ShiftEnter, 2, 501},
        {1, 1, ShiftEnter, 1, 1}, // the sheet's first box: nothing
        {2, 1, ShiftEnter, 2, 1},
        {2, 578, ShiftEnter, 2, 544},
        {1, 40, Down, 1, 74}, // the box below whose left edge is nearest
        {1, 74, Up, 1, 40},
        {1, 113, Down, 1, 133}, // from a mark into a row of letters
        {1, 708, Down, 1, 724}, // the nearest box of a row that starts further right
        {1, 5, Up, 1, 5},       // the front's top row: nothing
        {1, 728, Down, 1, 728}, // its bottom row: nothing, and the back stays down
        {2, 489, Up, 2, 463},
        {2, 10, Up, 2, 10},
        {2, 560, Down, 2, 560},
        {1, 7, Backspace, 1, 6},
        {1, 1, Backspace, 1, 1}, // nothing before the first box
        {2, 1, Backspace, 2, 1}, // nor on the back
        {2, 578, Backspace, 2, 577},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sheet << "/" << c.from << " key " << c.key);
        (c.sheet == 1 ? Action(*form, "list11") : Action(*form, "list21"))->trigger();
        // The box before holds a letter and this one is empty, put there quietly.
        for (int i : {c.from - 1, c.from})
            if (i >= 1) {
                auto& cell = Box(c.sheet, i);
                const auto handler = std::exchange(cell.OnChange, nullptr);
                cell.SetText(i < c.from ? "Q" : "");
                cell.OnChange = handler;
            }
        Box(c.sheet, c.from).SetFocus();
        form->CurrentCell = c.from;
        switch (c.key) {
        case Enter:
            Key(Qt::Key_Return);
            break;
        case ShiftEnter:
            Key(Qt::Key_Return, Qt::ShiftModifier);
            break;
        case Up:
            Key(Qt::Key_Up);
            break;
        case Down:
            Key(Qt::Key_Down);
            break;
        case Backspace:
            Key(Qt::Key_Backspace);
            break;
        }
        EXPECT_EQ(form->SheetOnShow(), c.sheetAfter);
        EXPECT_EQ(form->FocusedBox(), (CellRef{c.sheetAfter, c.to}));
        EXPECT_EQ(form->CurrentCell, c.sheetAfter != c.sheet ? 1 : c.to);
        if (c.key == Backspace && c.to != c.from)
            EXPECT_EQ(Box(c.sheet, c.to).Text(), "") << "the box before is emptied";
    }
}

TEST_F(View, BackspaceInAFullBoxOnlyEmptiesIt) {
    Type("AB");
    Box(1, 2).SetFocus();
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Box(1, 2).Text(), "");
    EXPECT_EQ(Box(1, 1).Text(), "A");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 2}));
    EXPECT_EQ(form->CurrentCell, 2);
}

TEST_F(View, KeysReachTheCommands) {
    QTemporaryDir dir;
    Type("Z");
    ui.QueueFile(dir.filePath("k"));
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(dir.filePath("k.brg")));
    ui.QueueAnswer(SaveAnswer::Discard);
    ui.QueueFile(dir.filePath("k.brg"));
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_FALSE(ui.HasPending()) << "Ctrl+O opened the file dialog";
    // Scans that cannot be read: printing stops at once with the scan's error, naming it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("1.bmp") && QDir(dir.path()).mkdir("2.bmp"));
    form->StartDir = dir.path();
    ui.ClearShown();
    Key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_TRUE(ui.Shown()[0].text.contains("1.bmp")) << "the sheet on show is printed";
    Action(*form, "list21")->trigger();
    ui.ClearShown();
    Key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_TRUE(ui.Shown()[0].text.contains("2.bmp"));
    Key(Qt::Key_F10);
    EXPECT_EQ(form->MainMenu1->activeAction(), Menu(*form, "File1")->menuAction());
}

TEST(SharpSheets, AHighDensityScreenGetsTheDoubleScaleDrawing) {
    const QPixmap plain = SheetPicture(1, 1.0);
    EXPECT_EQ(plain.size(), QSize(1240, 1753));
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);
    const QPixmap sharp = SheetPicture(1, 2.0);
    EXPECT_EQ(sharp.size(), QSize(2480, 3506));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(1240, 1753)) << "the same place on screen";
}

} // namespace
