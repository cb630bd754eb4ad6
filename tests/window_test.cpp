// The window as it first comes up, and the commands that need no file.
#include "FileBytes.h"
#include "TestSupport.h"

#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

TEST(Window, StartsOnSheetOneWithEveryCellEmptyAndTheFocusInCellOne) {
    ScriptedUi ui;
    auto form = ShownForm(ui);
    EXPECT_EQ(form->windowTitle(), "list_1");
    EXPECT_EQ(form->CurrentCell, 1);
    EXPECT_EQ(form->StartDir, QDir::currentPath());
    EXPECT_TRUE(form->Image1->isVisible());
    EXPECT_FALSE(form->Image2->isVisible());
    EXPECT_EQ(form->Image1->pos(), QPoint(0, 0));
    EXPECT_EQ(form->Image1->size(), QSize(1240, 1753));
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
    EXPECT_FALSE(form->Edit1->isVisible());
    // Each box is drawn by its sheet's one widget, where the layout places it.
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i) {
            // Asking for a box on sheet 2 makes the back's boxes while the front stays on show, so
            // this loop covers boxes that have not been seen on screen as well as the visible
            // ones.
            const TSheetCell& cell = form->Box(sheet, i);
            ASSERT_EQ(cell.objectName(), "Ee_" + QString::number(i));
            ASSERT_EQ(cell.Text(), "");
            ASSERT_EQ(&cell.View(), form->View(sheet));
            const QRect g = form->View(sheet)->BoxRect(i);
            const CellRect r = form->Rect(sheet, i);
            // The layout's right and bottom are one past the last pixel, while QRect::right() is
            // left + width - 1. Adding width and height by hand gives matching edges: a box at 10
            // that is 5 wide ends at 15 here, where right() would say 14.
            ASSERT_EQ((CellRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}), r);
            ASSERT_EQ(r, LayoutRect(sheet, i));
        }
    // Checked only after the loop has asked for every box of both sheets, so an edit wrongly
    // recorded while making any of them would show up here.
    EXPECT_TRUE(form->Document.Saved()) << "creating the cells raised no change event";
    // Box 5 is used because box 1 holds the focus, and a focused box has a frame drawn in it that
    // is not white.
    const QImage empty = BoxImage(*form, 1, 5);
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            ASSERT_EQ(empty.pixel(x, y), qRgb(255, 255, 255)) << "an empty cell is a white box";
}

// The back's boxes, reached by any path, are exactly the boxes the front's are: placed,
// holding what was read, shown with their sheet, and in Tab order; reaching them changes
// nothing.
TEST(Window, TheBacksBoxesComeWhenFirstNeededAsTheFrontsAre) {
    QTemporaryDir dir;
    const QString file = dir.filePath("back.brg");
    Declaration back;
    // Only the first three back boxes get text, so the file case can tell boxes that were filled
    // from the file from boxes that must stay empty.
    for (int i = 1; i <= 3; ++i)
        back.SetText(2, i, "Z");
    WriteBytes(file, EncodeDeclaration(back));
    // Each row reaches the back by a different route. backOnShow says whether that route also
    // turns the window to sheet 2: asking for a box or reading a file leaves sheet 1 on show,
    // while the menu item and the key turn the sheet.
    const struct {
        const char* how;
        std::function<void(TForm1&, ScriptedUi&)> reach;
        bool backOnShow;
    } cases[] = {
        {"a box asked for", [](TForm1& f, ScriptedUi&) { (void)f.Box(2, 300); }, false},
        {"Show > list_2", [](TForm1& f, ScriptedUi&) { Action(f, "list21")->trigger(); }, true},
        {"Ctrl+Page Down", [](TForm1&, ScriptedUi&) { Press(Qt::Key_PageDown, Qt::ControlModifier); }, true},
        {"a file with back lines",
         [&](TForm1& f, ScriptedUi& ui) {
             // The answer has to be queued before the trigger, because the command asks for its
             // file while trigger() is still running.
             ui.QueueFile(file);
             Action(f, "Opentextfile1")->trigger();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh window for each case: once one route has made the back's boxes, another route
        // tried in the same window would prove nothing.
        ScriptedUi ui;
        auto form = ShownForm(ui);
        // Gathered before the back is reached, so a window whose back has not been needed yet must
        // still give a declaration equal to an empty one.
        EXPECT_EQ(form->GatherDeclaration(), Declaration());
        c.reach(*form, ui);
        QApplication::processEvents();
        EXPECT_EQ(form->SheetOnShow(), c.backOnShow ? 2 : 1);
        EXPECT_EQ(form->Image2->isVisible(), c.backOnShow);
        // Compared as a string_view because c.how is a plain char pointer, and == between two such
        // pointers would compare addresses instead of text.
        const bool read = std::string_view(c.how) == "a file with back lines";
        EXPECT_TRUE(form->Document.Saved()) << "making the boxes raised no change event";
        for (int i = 1; i <= kSheet2Cells; ++i) {
            const TSheetCell& cell = form->Box(2, i);
            ASSERT_EQ(form->Image2->BoxRect(i), QRect(LayoutRect(2, i).Left, LayoutRect(2, i).Top, kCellWidth, kCellHeight));
            // The condition groups as (read && i <= 3), so "Z" is expected in boxes 1 to 3 of the
            // file case, and an empty text in every other box and every other case.
            ASSERT_EQ(cell.Text(), read && i <= 3 ? "Z" : "") << i;
        }
        if (c.backOnShow) {
            EXPECT_EQ(form->FocusedBox(), (CellRef{2, 1}));
            // Starting at box 1, Shift+Tab goes back round to the last box; the two Tabs that
            // follow go to box 1 and then box 2, so the wrap is tested in both directions.
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(form->FocusedBox(), (CellRef{2, kSheet2Cells})) << "Tab wraps within the back";
            Press(Qt::Key_Tab);
            Press(Qt::Key_Tab);
            EXPECT_EQ(form->FocusedBox(), (CellRef{2, 2}));
        }
    }
}

TEST(Window, CoversTheWorkAreaAndComesBackAfterMinimiseAndMove) {
    ScriptedUi ui;
    auto form = ShownForm(ui);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // frameGeometry() counts the title bar and borders, so it is the whole framed window that has
    // to match the work area, not just its contents.
    EXPECT_EQ(form->frameGeometry(), area);
    form->showMinimized();
    QApplication::processEvents();
    form->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry(), area);
    // The offset puts the window somewhere it must not stay. Once the events have run it has to be
    // back on the work area, so a move does not last.
    form->move(area.topLeft() + QPoint(40, 30));
    QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry(), area);
}

TEST(Window, MenusCarryTheirCaptions) {
    ScriptedUi ui;
    auto form = ShownForm(ui);
    QStringList captions;
    for (QAction* top : form->MainMenu1->actions()) {
        captions << Caption(top);
        // Goes one level down only: a submenu such as Language gives its own caption, not those of
        // its items. A separator has no text and appears as "" in the expected list. Each
        // top-level entry must have a menu, as it is used unchecked.
        for (QAction* item : top->menu()->actions())
            captions << Caption(item);
    }
    // The order counts as well as the words, so adding, moving or renaming an item means changing
    // this list. "Zoom: 100%" also relies on the stored zoom being 100%, which is why the zoom
    // tests put it back when they finish.
    EXPECT_EQ(captions, (QStringList{"File", "Save as bitmap", "Save as text", "Open text file", "Save as PDF", "Save",
                                     "Recent declarations", "Import guests…", "Guests…", "", "Exit", "Show", "list_1", "list_2", "", "Zoom in",
                                     "Zoom out", "Actual size", "Fit width", "Zoom: 100%", "Print", "Print list_1", "Print list_2",
                                     "Print both sides",
                                     "About", "info...", "Options", "Fill tear-off parts", "Type over a clicked box",
                                     "Start with host details", "Language", "Type by field", "Keep guests in the journal", "Notify within", "Form", "Check form", "Next guest",
                                     "Save host details", "Fill host details", "Clear field", "Undo", "Redo", "", "Fill from passport…"}));
    EXPECT_EQ(Action(*form, "Nextguest1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(form->SD1.Filter, "Declarations files (*.brg)|*.BRG");
    EXPECT_EQ(form->OD1.Filter, "Declarations files (*.brg)|*.BRG");
}

// Typing over a clicked box is on until switched off, and the choice is kept.
// Tests and tools find every menu and item by its member's name: one object a name, the one
// with that caption on screen.
TEST(Window, MenusAndItemsAreFoundByTheirNames) {
    ScriptedUi ui;
    auto form = ShownForm(ui);
    const std::pair<const char*, const char*> named[] = {
        {"File1", "File"}, {"Saveasbitmap1", "Save as bitmap"}, {"Saveastext1", "Save as text"},
        {"Opentextfile1", "Open text file"}, {"SaveasPDF1", "Save as PDF"}, {"Save1", "Save"},
        {"Recentdeclarations1", "Recent declarations"}, {"Importguests1", "Import guests…"}, {"Guests1", "Guests…"},
        {"Exit1", "Exit"}, {"Show1", "Show"}, {"list11", "list_1"}, {"list21", "list_2"}, {"ZoomIn1", "Zoom in"},
        {"ZoomOut1", "Zoom out"}, {"ActualSize1", "Actual size"}, {"FitWidth1", "Fit width"},
        {"Zoomshown1", "Zoom: 100%"}, {"Print1", "Print"}, {"Printall1", "Print list_1"},
        {"Printlist21", "Print list_2"}, {"Printbothsides1", "Print both sides"}, {"About1", "About"},
        {"info1", "info..."}, {"Options1", "Options"}, {"Filltearoffparts1", "Fill tear-off parts"},
        {"Typeoveraclickedbox1", "Type over a clicked box"}, {"Startwithhostdetails1", "Start with host details"},
        {"Language1", "Language"}, {"LanguageSystem1", "System"}, {"LanguageEnglish1", "English"},
        {"LanguageRussian1", "Русский"}, {"Typebyfield1", "Type by field"},
        {"Keepguests1", "Keep guests in the journal"}, {"Notifywithin1", "Notify within"}, {"FormMenu1", "Form"},
        {"Checkform1", "Check form"}, {"Nextguest1", "Next guest"}, {"Savehostdetails1", "Save host details"},
        {"Fillhostdetails1", "Fill host details"}, {"Clearfield1", "Clear field"}, {"Undo1", "Undo"},
        {"Redo1", "Redo"}, {"Fillfrompassport1", "Fill from passport…"},
    };
    for (const auto& [name, caption] : named) {
        // findChild returns the first match and would hide a duplicate, so the matches are
        // counted. Searching for QObject also catches a menu and an action that share one name.
        EXPECT_EQ(form->findChildren<QObject*>(QLatin1String(name)).size(), 1) << name;
        // A name may belong to a menu or to an item. Menus are tried first, and a null result
        // means the name is looked up as an action.
        const auto* menu = form->findChild<QMenu*>(QLatin1String(name));
        const QString shown = menu ? Caption(menu) : Caption(Action(*form, name));
        EXPECT_EQ(shown, QString::fromUtf8(caption)) << name;
    }
}

TEST(Window, TypingOverIsAnOptionKeptBetweenRuns) {
    ScriptedUi ui;
    {
        // The inner block destroys this window before the next one opens, so the second can learn
        // of the choice only from what was stored.
        auto form = ShownForm(ui);
        EXPECT_TRUE(Action(*form, "Typeoveraclickedbox1")->isChecked());
        EXPECT_TRUE(form->TypesOver());
        Action(*form, "Typeoveraclickedbox1")->trigger();
        EXPECT_FALSE(form->TypesOver());
    }
    auto again = ShownForm(ui);
    EXPECT_FALSE(Action(*again, "Typeoveraclickedbox1")->isChecked());
    EXPECT_FALSE(again->TypesOver());
    // Switches the option back on, since the stored choice outlives this test and would otherwise
    // change how later windows start.
    Action(*again, "Typeoveraclickedbox1")->trigger();
    EXPECT_TRUE(TForm1::TypeOverSetting());
}

TEST(Window, TabWalksTheCellsOfTheSheetOnShowAndWraps) {
    ScriptedUi ui;
    auto form = ShownForm(ui);
    Press(Qt::Key_Tab);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 2}));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    // The first Shift+Tab undoes the Tab, from box 2 to box 1; this second one steps back from box
    // 1 and must land on 731, the last box of the front.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 731})) << "wraps past the first cell to the last of the sheet";
    Press(Qt::Key_Tab);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
    EXPECT_EQ(form->CurrentCell, 1) << "Tab does not move the current cell";
}

// Alt and a letter reach every menu and item, and the keys that trigger an item show beside
// it: Ctrl+P on the print item of the sheet on show, Ctrl+Page Down on the other sheet's.
TEST(Window, EveryItemHasItsOwnMnemonicAndShowsItsKeys) {
    ScriptedUi ui;
    auto form = ShownForm(ui);
    // Compared with an empty list instead of a count, so a failure prints the faults themselves.
    EXPECT_EQ(MnemonicFaults(form->MainMenu1->actions(), "menu bar"), QStringList());
    EXPECT_EQ(MnemonicOf(Menu(*form, "File1")->title()), u'F');
    const QKeySequence ctrlP(Qt::CTRL | Qt::Key_P), nextSheet(Qt::CTRL | Qt::Key_PageDown);
    EXPECT_EQ(Action(*form, "Printall1")->shortcut(), ctrlP);
    // Only one of the two print items may hold Ctrl+P at a time: Qt treats a shortcut shared by
    // two enabled actions of a window as ambiguous and triggers neither. The keys therefore change
    // hands when the sheet turns.
    EXPECT_TRUE(Action(*form, "Printlist21")->shortcut().isEmpty());
    EXPECT_EQ(Action(*form, "list21")->shortcut(), nextSheet);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(form->SheetOnShow(), 2);
    EXPECT_EQ(Action(*form, "Printlist21")->shortcut(), ctrlP) << "Ctrl+P prints the sheet on show";
    EXPECT_TRUE(Action(*form, "Printall1")->shortcut().isEmpty());
    EXPECT_EQ(Action(*form, "list11")->shortcut(), nextSheet);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(form->SheetOnShow(), 1) << "Ctrl+Page Up turns back too";
}

// A caption's mnemonic: a word's first letter where one is free, never a letter two items share;
// a literal "&" (doubled, as Qt has it) is no mnemonic.
TEST(Window, MnemonicsAreChosenFromTheCaptions) {
    QMenu menu;
    for (const char* caption : {"Save as bitmap", "Save as text", "Save", "&Open", "Tom && Jerry", "Ёлка"})
        menu.addAction(QString::fromUtf8(caption));
    MarkAsNote(menu.addAction("Applies from the next start"));
    // Called once all items are in, because letters are shared out across the menu. "Save as
    // bitmap" takes S, so "Save" falls back to its a; T goes to "Save as text", so "Tom && Jerry"
    // gets J. "&Open" keeps the mark it came with, and the note gets none.
    GiveMnemonics(&menu);
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"&Save as bitmap", "Save as &text", "S&ave", "&Open", "Tom && &Jerry",
                                     QString::fromUtf8("&Ёлка"), "Applies from the next start"}));
    // Taking the mnemonic out also turns the doubled "&&" back into the single "&" that a reader
    // sees.
    EXPECT_EQ(WithoutMnemonic("Tom && &Jerry"), "Tom & Jerry");
}

// The About box's address and version never break over two lines, whatever its width.
TEST(Window, AddressesAndVersionsAreNeverBrokenInAMessage) {
    // Each \r\n line becomes its own div, and only a line holding an address or a version gets
    // white-space:pre, so long prose can still wrap. Text is escaped on the way. With nothing to
    // keep whole the result is empty: the digits and dots of "01.02.1990.brg" do not count as a
    // version.
    const struct {
        const char* text;
        const char* html;
    } cases[] = {
        {"Support : support@brg-form.invalid\r\nVersion 1.2.0-rc1\r\nFree software, and long.",
         "<div style=\"white-space:pre\">Support : support@brg-form.invalid</div>"
         "<div style=\"white-space:pre\">Version 1.2.0-rc1</div><div>Free software, and long.</div>"},
        {"a < b & c@d-e", "<div style=\"white-space:pre\">a &lt; b &amp; c@d-e</div>"},
        {"Invalid file!!!!", ""},
        {"1.bmp: cannot be read", ""},
        {"01.02.1990.brg is not a declaration.", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnbrokenHtml(QString::fromUtf8(c.text)), QString::fromUtf8(c.html)) << c.text;
}

TEST(Window, AboutShowsTheSupportBox) {
    ScriptedUi ui;
    auto form = ShownForm(ui);
    Action(*form, "info1")->trigger();
    // An ASSERT, so the test stops here when no box was shown instead of indexing an empty list
    // below.
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].caption, QString::fromUtf8("Информация"));
    EXPECT_TRUE(ui.Shown()[0].text.startsWith(
        QString::fromUtf8("Техническая поддержка и менеджмент проекта : ")));
    // BRG_VERSION is joined to its neighbours by the compiler, so it must be defined as a string
    // literal. The line breaks on both sides check that the version has a line to itself.
    EXPECT_TRUE(ui.Shown()[0].text.contains("\r\nVersion " BRG_VERSION "\r\n")) << "the version, from the build";
    EXPECT_TRUE(ui.Shown()[0].text.contains("GNU General Public License, version 3 or later"));
    EXPECT_TRUE(ui.Shown()[0].text.contains("ParaType Free Font License")) << "the embedded fonts' own licence";
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
}

TEST(Window, StartDirKeepsUnusualPathsExactly) {
    // The current directory belongs to the whole process, so it is remembered here and put back as
    // soon as the window has been built.
    const QString saved = QDir::currentPath();
    QTemporaryDir base;
    // Spaces, Cyrillic and length are tried together. The name comes to 230 bytes in UTF-8 (11 +
    // 19 + 200), under the 255 that common file systems allow for one name.
    const QString odd = base.path() + "/with space " + QString::fromUtf8("кириллица ") + QString(200, u'x');
    ASSERT_TRUE(QDir().mkpath(odd));
    ASSERT_TRUE(QDir::setCurrent(odd));
    ScriptedUi ui;
    TForm1 form(ui);
    QDir::setCurrent(saved);
    // Compared after the directory was changed back, which shows that StartDir was taken when the
    // window was built and does not follow later changes.
    EXPECT_EQ(form.StartDir, odd);
}

TEST(Window, DialogFiltersAlsoListLowerCaseNames) {
    // The part before the bar is the label and the part after it the pattern. The label stays
    // whole, with its own "(*.brg)", and the pattern is offered in both cases, since matching
    // *.BRG by exact case would pass over a file named back.brg.
    EXPECT_EQ(QtNameFilters("Declarations files (*.brg)|*.BRG"),
              QStringList{"Declarations files (*.brg) (*.BRG *.brg)"});
    EXPECT_EQ(QtNameFilters("Two bitmaps files (*.bmp)|*.BMP"), QStringList{"Two bitmaps files (*.bmp) (*.BMP *.bmp)"});
}

// The last character decides: "denied" ends in a letter and gains a full stop, while "!!!!" and
// "Done." already end in punctuation and stay as they are.
TEST(Window, ErrorBoxAddsAFullStopAfterLettersOnly) {
    EXPECT_EQ(ExceptionBoxText("File access denied"), "File access denied.");
    EXPECT_EQ(ExceptionBoxText("Invalid file!!!!"), "Invalid file!!!!");
    EXPECT_EQ(ExceptionBoxText("Done."), "Done.");
}

} // namespace
