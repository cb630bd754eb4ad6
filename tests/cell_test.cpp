// The cell control by itself: what typing, pasting, assigning and focusing do to it.
#include "TestSupport.h"
#include "platform/CellEdit.h"
#include "Errors.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// Drives a cell control inside a shown, active window with synthesized keys, clicks, clipboard
// pastes, drops and input-method events, then compares its text, focus and selection with what is
// expected. SetUp runs before each test, so a test starts with two empty cells, the first one
// focused. The first cell's change handler appends the cell's current text to a shared list, which
// shows how often a change was raised and what it left. Assigning text raises changes too, so
// tests that loop over cases clear that list after resetting the cell. The second cell has no
// handler and serves as another place for the focus.
struct CellFixture : ::testing::Test {
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        // The window is the parent of both cells and deletes them when the fixture goes, so these
        // raw pointers must not be deleted.
        cell = new TCellEdit(window.get());
        other = new TCellEdit(window.get());
        other->move(0, 40);
        cell->OnChange = [this](QObject*) { changes.push_back(cell->Text()); };
        window->show();
        window->activateWindow();
        // Key focus needs an active window. The wait ends the setup with a failure if the window
        // does not become active, instead of letting later focus checks fail for an unclear
        // reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        cell->setFocus();
    }
    std::unique_ptr<QWidget> window;
    TCellEdit* cell = nullptr;
    TCellEdit* other = nullptr;
    std::vector<QString> changes;
};

TEST_F(CellFixture, TypedLettersBecomeCapitals) {
    const struct {
        QString typed, shown;
    } cases[] = {
        {"a", "A"},
        {QString::fromUtf8("ж"), QString::fromUtf8("Ж")},
        {QString::fromUtf8("ё"), QString::fromUtf8("Ё")},
        {"7", "7"},
        {" ", " "},
        // The capital of micro (Greek Mu) is not in the code page, so it stays as typed.
        {QString::fromUtf8("µ"), QString::fromUtf8("µ")},
    };
    for (const auto& c : cases) {
        cell->SetText("");
        // The reset above is itself an assignment: after a case that left "A", it records an empty
        // text. Clearing here leaves just what the typing raises.
        changes.clear();
        Type(c.typed, cell);
        EXPECT_EQ(cell->Text(), c.shown) << c.typed.toStdString();
        // Exactly one change, already holding the capital: typing "a" must not report "a" first
        // and "A" afterwards.
        EXPECT_EQ(changes, std::vector<QString>{c.shown}) << c.typed.toStdString();
    }
}

TEST_F(CellFixture, CharacterOutsideTheCodePageIsRefused) {
    Type(QString::fromUtf8("✓"), cell);
    EXPECT_EQ(cell->Text(), "");
    EXPECT_TRUE(changes.empty());
}

// A line end, Ctrl-Z or other control character in a cell would break the saved file's
// lines, however it came in.
TEST_F(CellFixture, ControlCharactersNeverEnterByAnyPath) {
    const auto paste = [this](const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    };
    // The drag-enter goes first, as in a real drag. Both events are delivered before sendEvent
    // returns, so the local data outlives their use.
    const auto drop = [this](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPointF at = cell->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &dropped);
    };
    // Committed text arrives without a key press, so a filter on key events alone would let it
    // through.
    const auto compose = [this](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(cell, &event);
    };
    const auto type = [this](const QString& text) { Type(text, cell); };
    const std::pair<const char*, std::function<void(const QString&)>> paths[] = {
        {"typed", type}, {"pasted", paste}, {"dropped", drop}, {"composed", compose}};
    const QString controls[] = {"\n", "\r", "\r\n", QString(QChar(0x1a)), QString(QChar(0)), "\t",
                                QString(QChar(0x7f)), QString(QChar(0x1f))};
    for (const auto& [how, put] : paths)
        for (const QString& control : controls) {
            cell->SetText("");
            cell->setFocus();
            changes.clear();
            put(control);
            EXPECT_EQ(cell->Text(), "") << how << " U+" << int(control[0].unicode());
            EXPECT_TRUE(changes.empty()) << how << " U+" << int(control[0].unicode());
        }
}

TEST_F(CellFixture, SecondCharacterIsRefusedUnlessTheFirstIsSelected) {
    QTest::keyClicks(cell, "a");
    // With nothing selected and the cursor after the "A", the "b" would be an insertion, which a
    // full cell refuses. After selectAll below, the same key is a replacement and passes.
    cell->deselect();
    cell->setCursorPosition(1);
    QTest::keyClicks(cell, "b");
    EXPECT_EQ(cell->Text(), "A");
    EXPECT_EQ(changes.size(), 1u);
    cell->selectAll();
    QTest::keyClicks(cell, "b");
    EXPECT_EQ(cell->Text(), "B");
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(CellFixture, BackspaceEmptiesAndAnEmptyCellRaisesNothing) {
    QTest::keyClicks(cell, "a");
    QTest::keyClick(cell, Qt::Key_Backspace);
    EXPECT_EQ(cell->Text(), "");
    // The cell is already empty here, so neither key may add to the list: it stays at "A" and the
    // one empty text.
    QTest::keyClick(cell, Qt::Key_Backspace);
    QTest::keyClick(cell, Qt::Key_Delete);
    EXPECT_EQ(changes, (std::vector<QString>{"A", ""}));
}

TEST_F(CellFixture, PasteKeepsOneCharacter) {
    QApplication::clipboard()->setText("xyz");
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell->Text(), "X");
    EXPECT_EQ(changes, std::vector<QString>{"X"});
}

TEST_F(CellFixture, AssignedTextStaysWholeAndRaisesOnlyWhenDifferent) {
    // 1,048,576 characters, so that a length limit on assigned text would show.
    const QString longText(1 << 20, u'Q');
    cell->SetText("abc");
    EXPECT_EQ(cell->Text(), "abc") << "assigned text keeps its length and letter case";
    cell->SetText("abc");
    cell->SetText(longText);
    EXPECT_EQ(cell->Text().size(), longText.size());
    // Three assignments but two changes: the repeated "abc" raises nothing.
    EXPECT_EQ(changes.size(), 2u);
    // Typing into a long text that is not selected is refused like any full cell.
    cell->deselect();
    cell->end(false);
    QTest::keyClicks(cell, "z");
    EXPECT_EQ(cell->Text().size(), longText.size());
    // Selected, it is replaced by the one typed character, and typing stays one character.
    cell->selectAll();
    QTest::keyClicks(cell, "z");
    EXPECT_EQ(cell->Text(), "Z");
    cell->deselect();
    QTest::keyClicks(cell, "y");
    EXPECT_EQ(cell->Text(), "Z");
}

TEST_F(CellFixture, PasteIntoALongAssignedTextNeverLeavesMoreThanOneCharacter) {
    const struct {
        const char* what;
        int selectFrom, selectLength; // -1: all
        QString clipboard;
        QString after;
    } cases[] = {
        {"over all of it, as long as it", -1, 0, "xyz", "X"},
        {"over all of it, shorter", -1, 0, "xy", "X"},
        {"over all of it, one character", -1, 0, "q", "Q"},
        {"over part of it", 1, 1, "x", "ABC"},
        {"over part of it, longer", 0, 2, "xyz", "ABC"},
        {"sharing its first letter", -1, 0, "Axy", "ABC"},
    };
    for (const auto& c : cases) {
        cell->SetText("ABC");
        cell->setFocus();
        changes.clear();
        if (c.selectFrom < 0)
            cell->selectAll();
        else
            cell->setSelection(c.selectFrom, c.selectLength);
        QApplication::clipboard()->setText(c.clipboard);
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(cell->Text(), c.after) << c.what;
        // A refused paste must leave the list empty as well as the text. For example, "x" over the
        // "B" of "ABC" would leave three characters, so nothing happens and nothing is raised.
        EXPECT_EQ(changes, c.after == "ABC" ? std::vector<QString>{} : std::vector<QString>{c.after}) << c.what;
    }
    // Taking characters out of an assigned text keeps the rest.
    cell->SetText("ABC");
    cell->deselect();
    cell->end(false);
    QTest::keyClick(cell, Qt::Key_Backspace);
    // Two characters are still more than typing could produce, yet the deletion is accepted: a
    // long text may shrink step by step.
    EXPECT_EQ(cell->Text(), "AB");
}

TEST_F(CellFixture, ChangeHandlerFailureReachesTheAssigningCode) {
    // This replaces the fixture's recording handler. The exception has to pass out through SetText
    // to its caller, with the new text kept and not rolled back.
    cell->OnChange = [](QObject*) { throw EInvalidOperation(kCannotFocus); };
    EXPECT_THROW(cell->SetText("A"), EInvalidOperation);
    EXPECT_EQ(cell->Text(), "A") << "the text is in place before the handler runs";
}

TEST_F(CellFixture, FocusFailsOnHiddenOrDisabledCells) {
    other->hide();
    EXPECT_THROW(other->SetFocus(), EInvalidOperation);
    other->show();
    other->setEnabled(false);
    EXPECT_THROW(other->SetFocus(), EInvalidOperation);
    other->setEnabled(true);
    // Checked while the first cell is still enabled; disabling the whole window below disables
    // that cell as well.
    EXPECT_EQ(QApplication::focusWidget(), cell) << "a failed move changes nothing";
    window->setEnabled(false);
    // The second cell's own flags are fine at this point. It is refused because a disabled parent
    // disables its children.
    EXPECT_THROW(other->SetFocus(), EInvalidOperation);
    window->setEnabled(true);
    try {
        other->hide();
        other->SetFocus();
        FAIL();
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Cannot focus a disabled or invisible window");
    }
}

TEST_F(CellFixture, ProgramFocusSelectsButAClickDoesNot) {
    other->SetText("Q");
    // The control's own SetFocus, used by program code, selects the text so that the next typed
    // character replaces it. Qt's setFocus, used in the setup, is a different call.
    other->SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(other->selectedText(), "Q");
    cell->SetText("W");
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(15, 10));
    EXPECT_EQ(QApplication::focusWidget(), cell);
    EXPECT_EQ(cell->selectedText(), "");
}

TEST_F(CellFixture, ClickAndKeyDownEvents) {
    int clicks = 0;
    std::vector<std::uint16_t> keys;
    cell->OnClick = [&](QObject* s) {
        EXPECT_EQ(s, cell);
        ++clicks;
    };
    cell->OnKeyDown = [&](QObject*, std::uint16_t& key, Qt::KeyboardModifiers) { keys.push_back(key); };
    QTest::mouseClick(cell, Qt::LeftButton);
    QTest::mouseClick(cell, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(cell, Qt::Key_Left);
    QTest::keyClick(cell, Qt::Key_Right, Qt::ControlModifier);
    // Left gives 37, then the Ctrl press gives 17 and Right gives 39. Tab adds no entry, because
    // it moves the focus to the second cell.
    QTest::keyClick(cell, Qt::Key_Tab);
    // Ctrl comes down first, as on a real keyboard; Tab never reaches the cell.
    EXPECT_EQ(keys, (std::vector<std::uint16_t>{37, 17, 39}));
    EXPECT_EQ(QApplication::focusWidget(), other);
}

} // namespace
