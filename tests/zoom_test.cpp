// Zoom: Show > Zoom in, Zoom out, Actual size and Fit width, their keys and Ctrl with the
// wheel. The sheet, its boxes, letters and frames scale together on screen, the focused box
// stays in sight, the zoom is kept between runs, and nothing that is saved or printed changes.
#include "TestSupport.h"
#include "cells/Layout.h"
#include "check/ProblemsList.h"
#include "platform/Settings.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

namespace {

struct Zoom : ::testing::Test {
    void SetUp() override { form = ShownForm(ui); }
    // The zoom is kept between runs: every test leaves it at 100%.
    void TearDown() override {
        form->SetZoom(100);
        AppSettings().remove(QStringLiteral("view/zoom"));
    }
    auto& Box(int sheet, int i) const { return form->Box(sheet, i); }
    QWidget* Viewport() const { return form->ScrollBox1->viewport(); }
    bool InView(int sheet, int i) const { return BoxInView(*form, sheet, i); }
    // The box's rectangle on its sheet's picture as the screen shows it.
    QRect OnPicture(int sheet, int i) const {
        const QWidget* picture = form->View(sheet);
        return form->BoxRect(sheet, i).translated(-picture->mapTo(form.get(), QPoint(0, 0)));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        Press(key, mods);
        QApplication::processEvents();
    }
    static QRect Scaled(const CellRect& r, double k) {
        return QRect(QPoint(int(std::lround(r.Left * k)), int(std::lround(r.Top * k))),
                     QPoint(int(std::lround(r.Right * k)) - 1, int(std::lround(r.Bottom * k)) - 1));
    }
    ScriptedUi ui;
    std::unique_ptr<TForm1> form;
};

TEST_F(Zoom, TheShowMenuGetsItsItemsAfterTheTwoSheets) {
    QList<QAction*> items = Menu(*form, "Show1")->actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0], Action(*form, "list11"));
    EXPECT_EQ(items[1], Action(*form, "list21"));
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], Action(*form, "ZoomIn1"));
    EXPECT_EQ(items[4], Action(*form, "ZoomOut1"));
    EXPECT_EQ(items[5], Action(*form, "ActualSize1"));
    EXPECT_EQ(items[6], Action(*form, "FitWidth1"));
    EXPECT_EQ(items[7], Action(*form, "Zoomshown1"));
    EXPECT_EQ(Caption(Action(*form, "Zoomshown1")), "Zoom: 100%");
    EXPECT_FALSE(Action(*form, "Zoomshown1")->isEnabled());
    EXPECT_EQ(Caption(Action(*form, "ZoomIn1")), "Zoom in");
    EXPECT_EQ(Caption(Action(*form, "ZoomOut1")), "Zoom out");
    EXPECT_EQ(Caption(Action(*form, "ActualSize1")), "Actual size");
    EXPECT_EQ(Caption(Action(*form, "FitWidth1")), "Fit width");
}

TEST_F(Zoom, KeysStepWithinHalfToTwiceTheSize) {
    EXPECT_EQ(form->Zoom, 100);
    Key(Qt::Key_Equal);
    EXPECT_EQ(form->Zoom, 110) << "Ctrl+=";
    Key(Qt::Key_Plus);
    EXPECT_EQ(form->Zoom, 125) << "Ctrl+plus";
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_Equal);
    EXPECT_EQ(form->Zoom, 200) << "no further than twice";
    Key(Qt::Key_0);
    EXPECT_EQ(form->Zoom, 100) << "Ctrl+0";
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_Minus);
    EXPECT_EQ(form->Zoom, 50) << "Ctrl+minus, no further than half";
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1})) << "the keys leave the focus and the boxes alone";
    EXPECT_EQ(Box(1, 1).Text(), "");
}

TEST_F(Zoom, CtrlWithTheWheelZoomsWhereThePlainWheelScrolls) {
    // Where a wheel turned over a box arrives, the box letting it go (a synthesized event
    // stops at the widget it is sent to).
    const auto wheel = [&](int delta, Qt::KeyboardModifiers mods) {
        QWheelEvent event(QPointF(50, 50), Viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Viewport(), &event);
    };
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom, 110);
    wheel(60, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom, 110) << "half a notch waits for the other half";
    wheel(60, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom, 125);
    wheel(-240, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom, 100);
    form->resize(1000, 600);
    QApplication::processEvents();
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(form->Zoom, 100);
    EXPECT_GT(form->ScrollBox1->verticalScrollBar()->value(), 0) << "the plain wheel scrolls";
}

TEST_F(Zoom, PictureBoxesLettersFramesAndAccessibleExtentsScaleTogether) {
    Type("Ж");
    form->SetZoom(200);
    QApplication::processEvents();
    EXPECT_EQ(form->Image1->size(), QSize(2 * kSheetWidth, 2 * kSheetHeight));
    for (int i : {1, 2, 113, 731})
        EXPECT_EQ(OnPicture(1, i), Scaled(form->Rect(1, i), 2.0)) << i;
    // The letters' font, as the sheet tells an input method.
    EXPECT_EQ(form->Image1->inputMethodQuery(Qt::ImFont).value<QFont>().pixelSize(),
              2 * form->Edit1->font().pixelSize());
    form->SetZoom(67);
    for (int i : {1, 36, 500})
        EXPECT_EQ(OnPicture(1, i), Scaled(form->Rect(1, i), 0.67)) << i;
    form->SetZoom(200);
    QApplication::processEvents();
    QAccessibleInterface* box = BoxAccessible(*form, 1, 2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rect().size(), QSize(2 * kCellWidth, 2 * kCellHeight));
    // The focus frame is as thick as the zoom: 2 pixels at 100%, 4 at 200%.
    const QImage focused = BoxImage(*form, 1, 2);
    EXPECT_NE(focused.pixelColor(3, 30), QColor(Qt::white));
    EXPECT_EQ(focused.pixelColor(5, 30), QColor(Qt::white));
    // The letter is drawn twice as tall.
    const auto inkRows = [](const QImage& image) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 8; x < image.width() - 8; ++x)
                if (image.pixelColor(x, y).lightness() < 100) {
                    ++rows;
                    break;
                }
        return rows;
    };
    const int tall = inkRows(BoxImage(*form, 1, 1));
    form->SetZoom(100);
    QApplication::processEvents();
    const int plain = inkRows(BoxImage(*form, 1, 1));
    EXPECT_GT(plain, 5);
    EXPECT_NEAR(tall, 2 * plain, 3);
}

TEST_F(Zoom, TheBackTakesTheZoomWhenItsBoxesAreMade) {
    form->SetZoom(150);
    Action(*form, "list21")->trigger();
    EXPECT_EQ(OnPicture(2, 1), Scaled(form->Rect(2, 1), 1.5));
    EXPECT_EQ(OnPicture(2, 578), Scaled(form->Rect(2, 578), 1.5));
    EXPECT_EQ(form->Rect(2, 578).Left, LayoutRect(2, 578).Left) << "the sheet's own rectangles stay";
}

TEST_F(Zoom, TheFocusedBoxStaysInView) {
    form->resize(1000, 600);
    QApplication::processEvents();
    Box(1, 700).SetFocus();
    QApplication::processEvents();
    for (int zoom : {200, 50, 175, 100}) {
        form->SetZoom(zoom);
        QApplication::processEvents();
        EXPECT_TRUE(InView(1, 700)) << zoom;
        EXPECT_EQ(form->FocusedBox(), (CellRef{1, 700}));
    }
}

TEST_F(Zoom, FitWidthFillsTheViewsWidthWithoutAScrollBar) {
    form->resize(1000, 600);
    QApplication::processEvents();
    Action(*form, "FitWidth1")->trigger();
    QApplication::processEvents();
    EXPECT_LE(form->Image1->width(), Viewport()->width());
    EXPECT_GT(form->Image1->width(), Viewport()->width() - kSheetWidth / 100 - 2);
    EXPECT_FALSE(form->ScrollBox1->horizontalScrollBar()->isVisible());
}

// At 1366x768 the problems list beside the sheet would hide the right ends of its rows: the
// sheet is shown at the zoom that fits while the list is open, and as before once it closes,
// unless the user chose a zoom meanwhile.
TEST_F(Zoom, TheProblemsListNeverHidesABox) {
    form->resize(1366, 768);
    QApplication::processEvents();
    ASSERT_EQ(form->Zoom, 100);
    EXPECT_TRUE(form->StatusZoom->isHidden()) << "no percentage at 100%";
    // The box furthest right on sheet 1, and the row it ends.
    int right = 1;
    for (int i = 1; i <= kSheet1Cells; ++i)
        if (form->Rect(1, i).Right > form->Rect(1, right).Right)
            right = i;
    Box(1, right).SetFocus();
    Action(*form, "Checkform1")->trigger();
    QApplication::processEvents();
    EXPECT_LT(form->Zoom, 100);
    EXPECT_GE(form->Zoom, TForm1::kMinZoom);
    Box(1, right).SetFocus();
    QApplication::processEvents();
    for (int i = 1; i <= kSheet1Cells; ++i)
        if (form->Rect(1, i).Top == form->Rect(1, right).Top)
            EXPECT_TRUE(InView(1, i)) << "box " << i << " of the focused row";
    EXPECT_FALSE(form->ScrollBox1->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form->StatusZoom->isVisible());
    EXPECT_EQ(form->StatusZoom->text(), QString::number(form->Zoom) + "%");
    EXPECT_EQ(Caption(Action(*form, "Zoomshown1")), "Zoom: " + QString::number(form->Zoom) + "%");

    form->ProblemsList1->close();
    QApplication::processEvents();
    EXPECT_EQ(form->Zoom, 100) << "back as it was";
    EXPECT_TRUE(form->StatusZoom->isHidden());

    Action(*form, "Checkform1")->trigger();
    QApplication::processEvents();
    const int fitted = form->Zoom;
    ASSERT_LT(fitted, 100);
    Action(*form, "ZoomOut1")->trigger();
    const int chosen = form->Zoom;
    ASSERT_LT(chosen, fitted);
    form->ProblemsList1->close();
    QApplication::processEvents();
    EXPECT_EQ(form->Zoom, chosen) << "the user's own choice stays";
}

TEST_F(Zoom, KeptBetweenRuns) {
    form->SetZoom(150);
    form.reset();
    form = ShownForm(ui);
    EXPECT_EQ(form->Zoom, 150);
    EXPECT_EQ(OnPicture(1, 100), Scaled(form->Rect(1, 100), 1.5));
    EXPECT_EQ(form->Image1->width(), int(std::lround(kSheetWidth * 1.5)));
}

TEST_F(Zoom, WhatIsSavedAndPrintedKeepsItsTrueSize) {
    const LetterTile before = form->CellLetterTile();
    const QFont font = form->Edit1->font();
    form->SetZoom(200);
    const LetterTile after = form->CellLetterTile();
    EXPECT_EQ(after.image, before.image);
    EXPECT_EQ(after.font, before.font);
    EXPECT_EQ(form->Edit1->font(), font);
    EXPECT_EQ(form->Rect(1, 2).Right - form->Rect(1, 2).Left, kCellWidth);
}

} // namespace
