// Form > Check form in the window: the list beside the sheet, going to a problem's box as a
// click does, the list and the frames following every change, and the status line's count.
#include "CheckFixtures.h"
#include "TestSupport.h"
#include "check/ProblemsList.h"
#include "platform/Settings.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Each test gets its own form, already shown, and drives it through menu actions, keys and mouse
// clicks. Results are read back from the list, the boxes' flags and the status labels. Members are
// destroyed in reverse order, so the form goes first, while the scripted answers and the temporary
// folder still exist.
struct CheckWindow : ::testing::Test {
    void SetUp() override { form = ShownForm(ui); }
    auto& Box(int sheet, int i) const { return form->Box(sheet, i); }
    // Loads a declaration through the form's own file reading, so a test starts as a user's opened
    // file does. The file is closed first so that buffered bytes reach the disk before the form
    // reads them. The events run at the end let the check finish, so the count can be read
    // straight afterwards. A failed ASSERT here leaves only this helper, not the test that called
    // it.
    void Open(const Declaration& d) {
        const QString path = dir.filePath("form.brg");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeDeclaration(d));
        file.close();
        form->OpenTextFile(path, nullptr);
        QApplication::processEvents();
    }
    // The check runs once the change's events are over.
    static void Settle() { QApplication::processEvents(); }
    // Looked up afresh on each call, so it stays right after a test replaces the form.
    QTreeWidget* View() const { return form->ProblemsList1->View(); }
    // Severity (the icon's word) | field | message.
    QString Row(int row) const {
        // A row past the end gives a null item and so an empty string: the comparison fails with a
        // readable message instead of a crash. The message is column 0 and the field column 1, the
        // reverse of their order in the string.
        const QTreeWidgetItem* item = View()->topLevelItem(row);
        return item ? item->data(0, Qt::AccessibleDescriptionRole).toString() + " | " + item->text(1) + " | " +
                          item->text(0)
                    : QString();
    }
    ScriptedUi ui;
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

TEST_F(CheckWindow, TheFormMenuComesAfterOptionsWithCheckFormOnF7) {
    const QList<QAction*> menus = form->MainMenu1->actions();
    // Stops here if there are fewer than two menus, since the index size() - 2 below would
    // otherwise be negative.
    ASSERT_GE(menus.size(), 2);
    EXPECT_EQ(menus.last(), Menu(*form, "FormMenu1")->menuAction());
    EXPECT_EQ(menus[menus.size() - 2], Menu(*form, "Options1")->menuAction());
    EXPECT_EQ(Caption(Menu(*form, "FormMenu1")), "Form");
    EXPECT_EQ(Menu(*form, "FormMenu1")->actions().value(0), Action(*form, "Checkform1"));
    EXPECT_EQ(Caption(Action(*form, "Checkform1")), "Check form");
    EXPECT_EQ(Action(*form, "Checkform1")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_TRUE(form->ProblemsList1->isHidden()) << "the list waits to be asked for";
}

TEST_F(CheckWindow, F7ListsTheProblemsAndEnterGoesToTheBoxAsAClickDoes) {
    Declaration d = ValidDeclaration();
    Put(d, "surname", "");
    Put(d, "host_surname", "");
    SyncCopies(d);
    Open(d);
    Action(*form, "list21")->trigger();
    Press(Qt::Key_F7);
    ASSERT_TRUE(form->ProblemsList1->isVisible());
    ASSERT_EQ(form->ProblemsList1->Count(), 2);
    // The guest's and the host's surname are told apart.
    EXPECT_EQ(Row(0), QString::fromUtf8("error | Surname | must be filled in"));
    EXPECT_EQ(Row(1), QString::fromUtf8("error | Host: surname | must be filled in"));
    EXPECT_EQ(View()->topLevelItem(1)->toolTip(0), QString::fromUtf8("Фамилия, list_2: error\nmust be filled in"));
    EXPECT_EQ(View()->currentItem(), View()->topLevelItem(0)) << "the first problem is selected";
    EXPECT_EQ(Focused(), View()) << "and has the keyboard focus";
    EXPECT_EQ(form->FocusedBox(), CellRef{}) << "no box has it";
    EXPECT_EQ(form->StatusProblems->text(), QString::fromUtf8("· 2 problems"));

    // From sheet 2, the first problem's box is on sheet 1.
    QTest::keyClick(View(), Qt::Key_Return);
    EXPECT_EQ(form->SheetOnShow(), 1);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
    EXPECT_EQ(form->CurrentCell, 1);
    // One key tests two things: the small letter is stored as a capital, and the current cell
    // moves from 1 to 2.
    Type(QString::fromUtf8("ж"));
    EXPECT_EQ(Box(1, 1).Text(), QString::fromUtf8("Ж"));
    EXPECT_EQ(form->CurrentCell, 2) << "typing goes on as in any box";
    // The count would still be the old one before the events run. With the guest's surname filled
    // in, the host's row moves up to row 0.
    Settle();
    ASSERT_EQ(form->ProblemsList1->Count(), 1) << "the list follows the change";
    EXPECT_EQ(View()->topLevelItem(0)->toolTip(1), QString::fromUtf8("Фамилия, list_2: error\nmust be filled in"));

    // A double-click goes too; here to the other sheet, with the box as its current cell.
    View()->scrollToItem(View()->topLevelItem(0));
    // The rectangle is in viewport coordinates, so the clicks below are sent to the viewport and
    // not to the tree itself. An item scrolled out of sight has no usable rectangle, hence the
    // scroll first.
    const QRect rect = View()->visualItemRect(View()->topLevelItem(0));
    ASSERT_TRUE(rect.isValid());
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(form->SheetOnShow(), 2);
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 165}));
    EXPECT_EQ(form->CurrentCell, 165);
    Type(QString::fromUtf8("П"));
    Settle();
    EXPECT_EQ(form->ProblemsList1->Count(), 0);
    EXPECT_EQ(form->StatusProblems->text(), QString::fromUtf8("· ready to print"));
    // The notice is a real tree item that Count() leaves out: Count() is 0 while the tree holds
    // one row.
    ASSERT_EQ(View()->topLevelItemCount(), 1) << "an empty list says so";
    EXPECT_EQ(View()->topLevelItem(0)->text(0), "No problems: ready to print");
    EXPECT_FALSE(View()->topLevelItem(0)->flags() & Qt::ItemIsSelectable);
    // The key goes straight to the list, yet focus stays on box 166, where typing in 165 had left
    // it.
    QTest::keyClick(View(), Qt::Key_Return);
    EXPECT_EQ(form->FocusedBox(), (CellRef{2, 166})) << "nothing to go to";
}

// A laptop's screen: the message shows in full beside the sheet, and the box that had the
// focus stays in sight.
TEST_F(CheckWindow, AtLaptopSizeTheMessageShowsAndTheFocusedBoxStaysInView) {
    form->resize(1366, 768);
    QApplication::processEvents();
    Declaration d = ValidDeclaration();
    // Day, month, year: 1 May 2024, a month before the entry date of 1 June 2024 that the message
    // quotes. Two dates are early, so the number of problems is left open below and only the first
    // row is read.
    Put(d, "stay_until", "01052024");
    Put(d, "departure_date", "01052024");
    SyncCopies(d);
    Open(d);
    Box(1, 35).SetFocus(); // the right end of the surname's row
    QApplication::processEvents();
    Action(*form, "Checkform1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(BoxInView(*form, 1, 35))
        << "the list opening beside the sheet keeps the box in view";
    ASSERT_GE(form->ProblemsList1->Count(), 1);
    EXPECT_EQ(Row(0), QString::fromUtf8("error | Staying until | the stay ends (01.05.2024) before the date of entry "
                                        "(01.06.2024)"));
    const QTreeWidgetItem* item = View()->topLevelItem(0);
    // Column 0 alone, which holds the message; visualItemRect would span the whole row.
    const QRect message = View()->visualRect(View()->indexFromItem(item, 0));
    EXPECT_GE(message.left(), 0);
    EXPECT_LE(message.right(), View()->viewport()->width()) << "no scrolling to read it";
    const QFontMetrics metrics(View()->font());
    // Measures the wrapped text in the column's width less the icon and 12 pixels more. The height
    // of 10000 is only a ceiling, so the result is the height the text really needs.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, message.width() - View()->iconSize().width() - 12, 10000),
                             Qt::TextWordWrap, item->text(0));
    EXPECT_GE(message.height(), needed.height()) << "wrapped, on as many lines as it takes";
}

// Dates against each other: one row naming both, both fields framed, one problem counted.
TEST_F(CheckWindow, ADateComparedIsFramedWithTheDateItIsComparedWith) {
    Declaration d = ValidDeclaration();
    // 14 May 2024 is 18 days before the entry date of 1 June 2024, so the comparison fails though
    // each date is valid alone.
    Put(d, "id_valid_until", "14052024");
    SyncCopies(d);
    Open(d);
    EXPECT_EQ(form->StatusProblems->text(), QString::fromUtf8("· 1 problem"));
    Action(*form, "Checkform1")->trigger();
    ASSERT_EQ(form->ProblemsList1->Count(), 1);
    EXPECT_EQ(Row(0), QString::fromUtf8("error | Identity document: valid until | the identity document expired "
                                        "(14.05.2024) before the date of entry (01.06.2024)"));
    EXPECT_EQ(Box(1, 213).Flagged(), BoxFlag::Error);
    EXPECT_EQ(Box(1, 292).Flagged(), BoxFlag::Error) << "the date of entry too";
    EXPECT_EQ(Box(1, 293).Flagged(), BoxFlag::None);
    QTest::keyClick(View(), Qt::Key_Return);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 213})) << "the row goes to the date it is on";
    // 1 July 2024 falls after the entry date. The eight digits start in box 213, and each moves on
    // to the next box.
    Type("01072024");
    Settle();
    EXPECT_EQ(form->ProblemsList1->Count(), 0);
    EXPECT_EQ(Box(1, 292).Flagged(), BoxFlag::None) << "mended, neither stays framed";
    EXPECT_EQ(form->StatusProblems->text(), QString::fromUtf8("· ready to print"));
}

TEST_F(CheckWindow, TheListKeepsItsSideAndWidthBetweenRuns) {
    // Without this, a value stored earlier would end the wait below before this form had saved
    // anything.
    AppSettings().remove(QStringLiteral("view/problems_list"));
    Action(*form, "Checkform1")->trigger();
    form->addDockWidget(Qt::LeftDockWidgetArea, form->ProblemsList1);
    form->resizeDocks({form->ProblemsList1}, {480}, Qt::Horizontal);
    QApplication::processEvents();
    // The width is measured after layout, since the window need not grant exactly the 480 asked
    // for. The second run is compared with this figure.
    const int width = form->ProblemsList1->width();
    // Kept once the move is over.
    for (int waited = 0; waited < 5000 && !AppSettings().contains(QStringLiteral("view/problems_list")); waited += 50)
        QTest::qWait(50);
    // Fails here if the setting has not appeared after about five seconds of polling.
    ASSERT_TRUE(AppSettings().contains(QStringLiteral("view/problems_list")));
    // The old form must be gone before the new one is built, so that only the settings carry over.
    // Assigning directly would build the second while the first still lived.
    form.reset();
    form = ShownForm(ui);
    EXPECT_TRUE(form->ProblemsList1->isHidden()) << "it still waits to be asked for";
    Action(*form, "Checkform1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form->dockWidgetArea(form->ProblemsList1), Qt::LeftDockWidgetArea);
    EXPECT_NEAR(form->ProblemsList1->width(), width, 2);
    AppSettings().remove(QStringLiteral("view/problems_list"));
}

TEST_F(CheckWindow, TheStatusLineAlwaysEndsWithTheCount) {
    Settle();
    EXPECT_EQ(form->StatusProblems->text(), QString::fromUtf8("· 18 problems")) << "a blank form";
    EXPECT_TRUE(form->ProblemsList1->isHidden());
    Declaration d = ValidDeclaration();
    // 31 February: eight digits in the right form, but no such day.
    Put(d, "birth_date", "31021990");
    SyncCopies(d);
    Open(d);
    EXPECT_EQ(form->StatusProblems->text(), QString::fromUtf8("· 1 problem"));
    // The place stays first: the count is the line's last part.
    Box(1, 3).SetFocus();
    EXPECT_EQ(form->StatusPlace->text(), QString::fromUtf8("list_1 · Фамилия · 3/35"));
    EXPECT_GT(form->StatusProblems->geometry().left(), form->StatusPlace->geometry().left());
}

TEST_F(CheckWindow, FramesShowWhileTheListIsOpenOnScreenOnly) {
    Declaration d = ValidDeclaration();
    Put(d, "surname", "");
    // The mark V gives a warning, where the empty surname gives an error, so both severities are
    // on the sheet. Putting X in box 113 later clears the warning.
    Mark(d, "sex", "male", "V");
    SyncCopies(d);
    Open(d);
    // Wide enough that the list leaves the sheet at its own size.
    form->resize(1800, 1000);
    QApplication::processEvents();
    // Draws the box anew on each call and reads one pixel near its left edge, which is white
    // without a frame and coloured with one.
    const auto frame = [&](int sheet, int i) { return BoxImage(*form, sheet, i).pixelColor(1, 14); };
    EXPECT_EQ(Box(1, 20).Flagged(), BoxFlag::None) << "no frames before the list opens";
    Action(*form, "Checkform1")->trigger();
    EXPECT_EQ(Box(1, 1).Flagged(), BoxFlag::Error);
    EXPECT_EQ(Box(1, 35).Flagged(), BoxFlag::Error) << "the whole field";
    EXPECT_EQ(Box(1, 113).Flagged(), BoxFlag::Warning);
    EXPECT_EQ(Box(1, 36).Flagged(), BoxFlag::None);
    // Bounds instead of exact colours: both frames are strong in red, and green tells them apart,
    // below 80 for an error and above it for a warning.
    const QColor red = frame(1, 20);
    const QColor amber = frame(1, 114);
    EXPECT_GT(red.red(), 150);
    EXPECT_LT(red.green(), 80);
    EXPECT_GT(amber.red(), 150);
    EXPECT_GT(amber.green(), 80);
    EXPECT_LT(amber.blue(), 80);
    EXPECT_EQ(frame(1, 36), QColor(Qt::white));

    // What is saved comes from the texts alone, frames or none.
    ui.QueueFile(dir.filePath("framed"));
    // The file name was queued beforehand because the save asks for it while the action runs. It
    // was given without an ending, and the saved file has .brg.
    Action(*form, "Saveastext1")->trigger();
    QFile saved(dir.filePath("framed.brg"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), EncodeDeclaration(d));

    // Fixed, a field loses its frame; closed, the list takes the rest with it.
    Box(1, 113).SetText("X");
    Settle();
    EXPECT_EQ(Box(1, 113).Flagged(), BoxFlag::None);
    EXPECT_EQ(Box(1, 1).Flagged(), BoxFlag::Error);
    form->ProblemsList1->close();
    Settle();
    EXPECT_EQ(Box(1, 1).Flagged(), BoxFlag::None);
    // The flag and the drawing are checked separately, since a cleared flag alone would not show
    // that the box was repainted.
    EXPECT_EQ(frame(1, 20), QColor(Qt::white));
}

} // namespace
