// Each sheet as one painted widget: its boxes look as the line edits over the scan looked,
// at every zoom; a point finds its box; a click, a key, a drop, a paste and an input
// method's text are handed on naming their box; a change repaints the boxes it names and no
// other; and a screen reader finds one editable text a box, named as before.
#include "Pictures.h"
#include "assets/Fonts.h"
#include "cells/Layout.h"
#include "editing/FormDocument.h"
#include "platform/CellEdit.h"
#include "platform/Image.h"
#include "sheet/BoxAccessible.h"
#include "sheet/SheetView.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Received {
    enum What { Key, Text, Click };
    What what;
    CellRef box;
    QString text;
    BoxTextSource source = BoxTextSource::Paste;
};

struct Recorder : SheetInput {
    bool BoxKey(CellRef box, const QKeyEvent& event) override {
        got.push_back({Received::Key, box, event.text()});
        return takeKeys;
    }
    void BoxText(CellRef box, const QString& text, BoxTextSource source) override {
        got.push_back({Received::Text, box, text, source});
    }
    void BoxClicked(CellRef box) override { got.push_back({Received::Click, box, {}}); }
    std::vector<Received> got;
    bool takeKeys = true;
};

// Counts the pixels of two pictures of a box that differ by more than antialiasing does.
struct Difference {
    int pixels = 0;
    int most = 0;
};
Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return {x.width() * x.height() + 1, 255};
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QColor p = x.pixelColor(col, row), q = y.pixelColor(col, row);
            const int diff = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                       std::abs(p.blue() - q.blue())});
            d.most = std::max(d.most, diff);
            if (diff > 16)
                ++d.pixels;
        }
    return d;
}

struct SheetViewTest : ::testing::Test {
    void SetUp() override {
        window.resize(800, 600);
        view = new SheetView(1, document, &window);
        view->SetInput(&input);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
    }
    QPoint Centre(int index) const { return view->BoxRect(index).center(); }
    void Write(CellRef box, const QString& text) { document.Edits().Write(box, text, EditKind::Assigned); }

    FormDocument document;
    Recorder input;
    QWidget window;
    SheetView* view = nullptr;
};

// Today's look of a box: the scan as a picture control, a cell over it with the window's font
// and colours at the zoom.
struct LineEditSheet {
    explicit LineEditSheet(int zoom) : geometry(1, zoom) {
        image.SetPicture(SheetPicture(1));
        image.SetScale(zoom / 100.0);
        image.setFont(geometry.LetterFont(CellFont()));
        QPalette look = image.palette();
        look.setColor(QPalette::Base, Qt::white);
        look.setColor(QPalette::Text, Qt::black);
        image.setPalette(look);
    }
    TCellEdit* Cell(int index, const QString& text) {
        auto* cell = new TCellEdit(&image);
        cell->setFrame(false);
        // The picture is a window of its own here: no box of it takes the focus on showing.
        cell->setFocusPolicy(Qt::NoFocus);
        cell->setGeometry(geometry.Box(index));
        cell->ShowText(text);
        return cell;
    }
    SheetGeometry geometry;
    TImage image;
};

// The main risk of drawing the letters ourselves: they must sit where the line edits put
// them, wide letters (scrolled inside the box), narrow ones, Cyrillic with marks above and a
// longer text a file assigned, with the tint and the frames over them, at every zoom.
TEST_F(SheetViewTest, BoxesLookAsTheLineEditsDrewThem) {
    struct Box {
        int index;
        QString text;
        bool tint = false;
        SheetView::Flag flag = SheetView::Flag::None;
    };
    const std::vector<Box> boxes = {{1, "Ж"},
                                    {2, "Щ"},
                                    {3, "W"},
                                    {4, "I"},
                                    {5, "1"},
                                    {6, "Й"},
                                    {7, "Ё"},
                                    {8, "-"},
                                    {9, "/"},
                                    {10, "М"},
                                    {11, "Ю"},
                                    {12, "ABC"},
                                    {13, " "},
                                    {14, ""},
                                    {100, "Q", true},
                                    {101, "Д", false, SheetView::Flag::Error},
                                    {102, "7", true, SheetView::Flag::Warning},
                                    {103, "", true}};
    for (const Box& b : boxes)
        Write({1, b.index}, b.text);
    view->clearFocus();
    for (int zoom : {100, 50, 67, 150, 200}) {
        LineEditSheet before(zoom);
        view->SetZoom(zoom);
        for (const Box& b : boxes) {
            TCellEdit* cell = before.Cell(b.index, b.text);
            cell->SetTint(b.tint);
            cell->SetFlag(b.flag == SheetView::Flag::Error     ? TCellEdit::Flag::Error
                          : b.flag == SheetView::Flag::Warning ? TCellEdit::Flag::Warning
                                                               : TCellEdit::Flag::None);
            view->SetTint(b.index, b.tint);
            view->SetFlag(b.index, b.flag);
        }
        before.image.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&before.image));
        for (const Box& b : boxes) {
            // A pixel round the box shows that the scan around it is the same too.
            const QRect around = view->BoxRect(b.index).adjusted(-1, -1, 1, 1);
            const Difference d = Compare(before.image.grab(around).toImage(), view->grab(around).toImage());
            EXPECT_LE(d.pixels, 0) << "box " << b.index << " «" << b.text.toStdString() << "» at " << zoom
                                   << "%: most " << d.most;
        }
    }
}

TEST_F(SheetViewTest, TheFocusedBoxIsFramedWithItsCaret) {
    Write({1, 2}, "Ж");
    view->SetCurrentBox(2);
    view->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const auto box = [this] { return view->grab(view->BoxRect(2)).toImage(); };
    // The focus frame is as thick as the zoom: 2 pixels at 100%, 4 at 200%.
    EXPECT_EQ(box().pixelColor(0, 14), QColor(0, 102, 204));
    EXPECT_EQ(box().pixelColor(1, 14), QColor(0, 102, 204));
    EXPECT_NE(box().pixelColor(2, 14), QColor(0, 102, 204));
    // Moved to by a key, the letter is selected, as a line edit's was on taking the focus.
    EXPECT_TRUE(view->Selected());
    const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
    int highlighted = 0;
    const QImage selected = box();
    for (int y = 0; y < selected.height(); ++y)
        for (int x = 0; x < selected.width(); ++x)
            highlighted += selected.pixelColor(x, y) == highlight;
    EXPECT_GT(highlighted, 50);
    view->SetZoom(200);
    QApplication::processEvents();
    EXPECT_EQ(box().pixelColor(3, 30), QColor(0, 102, 204));
    EXPECT_NE(box().pixelColor(5, 30), QColor(0, 102, 204));
    // Another box has no frame.
    EXPECT_EQ(view->grab(view->BoxRect(3)).toImage().pixelColor(1, 14), QColor(Qt::white));
}

// Focused by a key, a line edit selected its letter and showed its caret, under the focus
// frame; so does the current box.
TEST_F(SheetViewTest, TheFocusedBoxLooksAsAFocusedLineEdit) {
    for (const QString& text :
         {QStringLiteral("Ж"), QStringLiteral("1"), QString(), QStringLiteral("W"), QStringLiteral("ABC")}) {
        Write({1, 2}, text);
        for (int zoom : {100, 200}) {
            LineEditSheet before(zoom);
            TCellEdit* cell = before.Cell(2, text);
            cell->setFocusPolicy(Qt::StrongFocus);
            before.image.show();
            before.image.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&before.image));
            cell->setFocus(Qt::OtherFocusReason);
            view->SetZoom(zoom);
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            view->SetCurrentBox(2);
            view->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(view->hasFocus());
            // Both carets on: a line edit shows its caret as it takes the focus.
            before.image.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&before.image));
            cell->setFocus(Qt::OtherFocusReason);
            const QImage was = before.image.grab(view->BoxRect(2)).toImage();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            view->setFocus(Qt::OtherFocusReason);
            const Difference d = Compare(was, view->grab(view->BoxRect(2)).toImage());
            EXPECT_LE(d.pixels, 0) << "«" << text.toStdString() << "» at " << zoom << "%: most " << d.most;
        }
    }
}

// Box <-> point at the zoom: edges scale and round, so neighbours stay neighbours, and the
// centre of every box finds that box.
TEST(SheetGeometryTest, BoxesAndPointsAtTheZooms) {
    struct Row {
        int zoom;
        int index;
        QRect box;
    };
    const CellRect first = LayoutRect(1, 1);
    const CellRect last = LayoutRect(1, kSheet1Cells);
    const auto at = [](int v, int zoom) { return int(std::lround(v * zoom / 100.0)); };
    const auto scaled = [&](const CellRect& r, int zoom) {
        return QRect(QPoint(at(r.Left, zoom), at(r.Top, zoom)),
                     QPoint(at(r.Right, zoom) - 1, at(r.Bottom, zoom) - 1));
    };
    const Row rows[] = {
        {100, 1, QRect(first.Left, first.Top, kCellWidth, kCellHeight)},
        {200, 1, QRect(2 * first.Left, 2 * first.Top, 2 * kCellWidth, 2 * kCellHeight)},
        {50, 1, scaled(first, 50)},
        {100, kSheet1Cells, QRect(last.Left, last.Top, kCellWidth, kCellHeight)},
        {200, kSheet1Cells, QRect(2 * last.Left, 2 * last.Top, 2 * kCellWidth, 2 * kCellHeight)},
        {50, kSheet1Cells, scaled(last, 50)},
    };
    for (const Row& row : rows) {
        SheetGeometry g(1, row.zoom);
        EXPECT_EQ(g.Box(row.index), row.box) << row.zoom << "% box " << row.index;
        EXPECT_EQ(g.BoxAt(row.box.topLeft()), row.index);
        EXPECT_EQ(g.BoxAt(row.box.bottomRight()), row.index);
        EXPECT_NE(g.BoxAt(row.box.topLeft() - QPoint(0, 1)), row.index);
        EXPECT_NE(g.BoxAt(row.box.bottomRight() + QPoint(1, 0)), row.index);
    }
    for (int sheet : {1, 2})
        for (int zoom : {50, 67, 100, 125, 200}) {
            SheetGeometry g(sheet, zoom);
            ASSERT_EQ(g.BoxCount(), CellCount(sheet));
            EXPECT_EQ(g.Size(), QSize(at(kSheetWidth, zoom), at(kSheetHeight, zoom)));
            for (int i = 1; i <= g.BoxCount(); ++i) {
                ASSERT_EQ(g.Box(i), scaled(LayoutRect(sheet, i), zoom))
                    << sheet << "/" << i << " at " << zoom;
                ASSERT_EQ(g.BoxAt(g.Box(i).center()), i) << sheet << "/" << i << " at " << zoom;
            }
            EXPECT_EQ(g.BoxAt(QPoint(2, 2)), 0) << "the margin is no box";
            // What to keep in view holds the box itself.
            EXPECT_TRUE(g.KeepInView(5).want.contains(g.Box(5)));
            EXPECT_EQ(g.KeepInView(5).must, g.Box(5));
        }
    SheetGeometry g(1);
    EXPECT_FALSE(g.SetZoom(100));
    EXPECT_TRUE(g.SetZoom(10));
    EXPECT_EQ(g.Zoom(), SheetGeometry::kMinZoom);
    g.SetZoom(1000);
    EXPECT_EQ(g.Zoom(), SheetGeometry::kMaxZoom);
    EXPECT_EQ(g.LetterFont(CellFont()).pixelSize(), 2 * CellFont().pixelSize());
}

TEST_F(SheetViewTest, AClickSelectsTheBoxUnderThePoint) {
    for (int zoom : {100, 50, 200}) {
        view->SetZoom(zoom);
        input.got.clear();
        QTest::mouseClick(view, Qt::LeftButton, {}, Centre(40));
        EXPECT_EQ(view->CurrentBox(), 40) << zoom;
        EXPECT_TRUE(view->hasFocus());
        EXPECT_FALSE(view->Selected()) << "a click places the caret";
        ASSERT_EQ(input.got.size(), 1u);
        EXPECT_EQ(input.got[0].what, Received::Click);
        EXPECT_EQ(input.got[0].box, (CellRef{1, 40}));
        QTest::mouseClick(view, Qt::LeftButton, {}, view->BoxRect(41).topLeft());
        EXPECT_EQ(view->CurrentBox(), 41) << "the next box's first pixel, at " << zoom;
        QTest::mouseClick(view, Qt::LeftButton, {}, view->BoxRect(41).topLeft() - QPoint(1, 0));
        EXPECT_EQ(view->CurrentBox(), 41) << "the gap before it is no box, at " << zoom;
        view->clearFocus();
        // Between the boxes: no box, and the focus stays where it was, as the scan never took it.
        input.got.clear();
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_FALSE(view->hasFocus());
        EXPECT_TRUE(input.got.empty());
    }
}

TEST_F(SheetViewTest, TheCursorIsAnIBeamOverTheBoxesOnly) {
    QTest::mouseMove(view, Centre(7));
    EXPECT_EQ(view->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseMove(view, QPoint(3, 3));
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
}

// A change repaints the boxes the document names (a typed box and its tear-off copies, which
// may lie on the other sheet) and nothing else of the sheet.
TEST_F(SheetViewTest, OnlyTheNamedBoxesRepaint) {
    struct PaintRegions : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
        QRegion painted;
    } regions;
    // The whole sheet on show: what is out of sight is never painted.
    window.resize(view->size());
    view->clearFocus();
    QApplication::processEvents();
    view->installEventFilter(&regions);
    QList<CellRef> named;
    QObject::connect(&document, &FormDocument::Changed,
                     [&](const QList<CellRef>& boxes, bool) { named = boxes; });
    // Фамилия, copied to the tear-off part; a box of the back, copied to this sheet's tear-off
    // part; a box of the back alone.
    for (const CellRef& typed : {CellRef{1, 3}, CellRef{2, 10}, CellRef{2, 1}}) {
        regions.painted = {};
        named.clear();
        document.Edits().Write(typed, "К", EditKind::Typed);
        QApplication::processEvents();
        ASSERT_FALSE(named.isEmpty());
        QRegion boxes;
        for (const CellRef& box : named)
            if (box.sheet == 1)
                boxes += view->BoxRect(box.index);
        EXPECT_EQ(regions.painted, boxes) << "typed " << typed.sheet << "/" << typed.index;
    }
}

TEST_F(SheetViewTest, KeysGoToTheCurrentBoxAndTabMovesIt) {
    view->SetCurrentBox(5);
    view->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(view, Qt::Key_A, {}, 1);
    ASSERT_EQ(input.got.size(), 1u);
    EXPECT_EQ(input.got[0].box, (CellRef{1, 5}));
    EXPECT_EQ(input.got[0].text, "a");
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(view->CurrentBox(), 6);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view->CurrentBox(), 4);
    // The sheet's ends go round where the window has nothing else to take the focus.
    view->SetCurrentBox(kSheet1Cells);
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(view->CurrentBox(), 1);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view->CurrentBox(), kSheet1Cells);
    EXPECT_TRUE(view->hasFocus());
    EXPECT_TRUE(view->Selected()) << "moved to by a key: what comes next replaces the letter";
    // A key not taken goes on to the window.
    input.takeKeys = false;
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(view, &up);
    EXPECT_FALSE(up.isAccepted());
}

TEST_F(SheetViewTest, PasteAndInputMethodTextGoToTheCurrentBox) {
    view->SetCurrentBox(8);
    view->setFocus(Qt::OtherFocusReason);
    QGuiApplication::clipboard()->setText(QStringLiteral("ИВАНОВ"));
    input.takeKeys = false;
    QTest::keySequence(view, QKeySequence::Paste);
    ASSERT_FALSE(input.got.empty());
    EXPECT_EQ(input.got.back().what, Received::Text);
    EXPECT_EQ(input.got.back().box, (CellRef{1, 8}));
    EXPECT_EQ(input.got.back().text, "ИВАНОВ");
    EXPECT_EQ(input.got.back().source, BoxTextSource::Paste);
    input.got.clear();
    QInputMethodEvent preedit(QStringLiteral("ж"), {});
    QApplication::sendEvent(view, &preedit);
    EXPECT_TRUE(input.got.empty()) << "a pre-edit is only shown";
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("Ж"));
    QApplication::sendEvent(view, &commit);
    ASSERT_EQ(input.got.size(), 1u);
    EXPECT_EQ(input.got[0].box, (CellRef{1, 8}));
    EXPECT_EQ(input.got[0].text, "Ж");
    EXPECT_EQ(input.got[0].source, BoxTextSource::InputMethod);
    EXPECT_TRUE(view->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(view->inputMethodQuery(Qt::ImCursorRectangle).toRect().intersected(view->BoxRect(8)),
              view->inputMethodQuery(Qt::ImCursorRectangle).toRect())
        << "the input method's window opens at the box";
}

// The context menu's Paste pastes into the box it was opened on, in Qt's own words.
TEST_F(SheetViewTest, TheContextMenusPasteNamesItsBox) {
    QGuiApplication::clipboard()->setText(QStringLiteral("12.05.1990"));
    view->SetCurrentBox(1);
    QTest::mousePress(view, Qt::RightButton, {}, Centre(12));
    QTest::mouseRelease(view, Qt::RightButton, {}, Centre(12));
    EXPECT_EQ(view->CurrentBox(), 12) << "a right click takes the box, as it took a line edit";
    QContextMenuEvent open(QContextMenuEvent::Mouse, Centre(12), view->mapToGlobal(Centre(12)));
    QApplication::sendEvent(view, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(paste->text().startsWith("&Paste"));
    EXPECT_TRUE(paste->isEnabled());
    input.got.clear();
    paste->trigger();
    menu->close();
    ASSERT_EQ(input.got.size(), 1u);
    EXPECT_EQ(input.got[0].box, (CellRef{1, 12}));
    EXPECT_EQ(input.got[0].text, "12.05.1990");
    EXPECT_EQ(input.got[0].source, BoxTextSource::Paste);
    // Off the boxes there is no menu.
    QContextMenuEvent between(QContextMenuEvent::Mouse, QPoint(3, 3), view->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(view, &between);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A drop names the box under it, not the box with the caret.
TEST_F(SheetViewTest, ADropOnABoxWithoutTheFocusNamesThatBox) {
    view->SetCurrentBox(1);
    QMimeData data;
    data.setText(QStringLiteral("Петров"));
    QDragEnterEvent enter(Centre(20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(Centre(20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view, &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(Centre(20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_EQ(input.got.size(), 1u);
    EXPECT_EQ(input.got[0].box, (CellRef{1, 20}));
    EXPECT_EQ(input.got[0].text, "Петров");
    EXPECT_EQ(input.got[0].source, BoxTextSource::Drop);
    EXPECT_EQ(view->CurrentBox(), 1);
    // Between boxes nothing is taken.
    QDragMoveEvent between(QPoint(3, 3), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view, &between);
    EXPECT_FALSE(between.isAccepted());
}

// Read as a screen reader reads them: through the sheet's accessible interface.
TEST_F(SheetViewTest, EachBoxIsAnAccessibleEditableText) {
    SheetView back(2, document);
    for (SheetView* sheet : {view, &back}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(sheet);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->childCount(), CellCount(sheet->Sheet()));
        EXPECT_EQ(iface->child(CellCount(sheet->Sheet())), nullptr);
    }
    Write({1, 3}, "К");
    view->SetZoom(200);
    view->SetCurrentBox(3);
    view->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* box = sheet->child(2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box, sheet->child(2)) << "made once and kept";
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Name), "Фамилия, box 3 of 35");
    EXPECT_EQ(box->text(QAccessible::Value), "К");
    ASSERT_NE(box->textInterface(), nullptr);
    EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), "К");
    EXPECT_EQ(box->rect(),
              QRect(view->mapToGlobal(view->BoxRect(3).topLeft()), QSize(2 * kCellWidth, 2 * kCellHeight)));
    EXPECT_TRUE(box->state().focused);
    EXPECT_TRUE(box->state().editable);
    EXPECT_EQ(box->parent(), sheet);
    EXPECT_EQ(sheet->indexOfChild(box), 2);
    EXPECT_EQ(sheet->focusChild(), box);
    EXPECT_EQ(sheet->childAt(box->rect().center().x(), box->rect().center().y()), box);
    QAccessibleInterface* other = sheet->child(35);
    EXPECT_EQ(other->text(QAccessible::Name), CellAccessibleName(1, 36));
    EXPECT_FALSE(other->state().focused);
    EXPECT_EQ(other->text(QAccessible::Value), "");
    QAccessibleInterface* back2 = QAccessible::queryAccessibleInterface(&back)->child(0);
    EXPECT_FALSE(back2->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(back2->state().invisible) << "the sheet not on show";
    // A screen reader's "focus" action moves the caret.
    ASSERT_NE(other->actionInterface(), nullptr);
    other->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(view->CurrentBox(), 36);
    EXPECT_TRUE(other->state().focused);
}

// Screen readers hear the focus move from box to box, and a box's text change.
TEST_F(SheetViewTest, ScreenReadersHearTheFocusAndTheTextMove) {
    static std::vector<std::pair<QAccessible::Event, int>> heard;
    static QStringList names;
    heard.clear();
    ListenToBoxNotices([](QAccessibleEvent* event) {
        heard.emplace_back(event->type(), event->child());
        names << event->accessibleInterface()->text(QAccessible::Name);
    });
    view->SetCurrentBox(3);
    view->setFocus(Qt::OtherFocusReason);
    QAccessible::queryAccessibleInterface(view)->child(3); // a screen reader looked at box 4
    heard.clear();
    QTest::keyClick(view, Qt::Key_Tab);
    Write({1, 4}, "Б");
    ListenToBoxNotices(nullptr);
    const auto has = [](QAccessible::Event type, int child) {
        return std::find(heard.begin(), heard.end(), std::pair{type, child}) != heard.end();
    };
    EXPECT_TRUE(has(QAccessible::Focus, 3)) << "box 4 took the focus";
    EXPECT_TRUE(has(QAccessible::TextUpdated, 3)) << "box 4's text changed";
    EXPECT_TRUE(names.contains("Фамилия, box 4 of 35")) << "the notice reaches the box itself";
}

} // namespace
