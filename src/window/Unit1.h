#pragma once
// The one window: the two sheets, each one widget that draws its boxes, and the menu.
#include "cells/Layout.h"
#include "check/Check.h"
#include "declfile/Declaration.h"
#include "declfile/Folding.h"
#include "editing/FormDocument.h"
#include "editing/Typing.h"
#include "output/Render.h"
#include "platform/CellEdit.h"
#include "platform/Dialogs.h"
#include "platform/Ui.h"
#include "sheet/SheetCell.h"
#include "sheet/SheetView.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;
class QStatusBar;
class TAutosave;
class TGuestJournal;
class TProblemsList;
class QTimer;
struct Guest;
struct GuestEntry;
struct PassportValue;
enum class ManyOutput : int; // output/ManyOutput.h

// Cell arrays are indexed from 1, like the cells' names; slot 0 stays empty.
template <typename T, int N>
using OneBased = std::array<T, N + 1>;

// The caret's box on its sheet, as the cell handlers read and set it: typing holds it.
class CaretIndex {
public:
    explicit CaretIndex(editing::Typing& typing) : typing_(typing) {}
    operator std::int32_t() const { return typing_.Caret().index; }
    CaretIndex& operator=(std::int32_t index) {
        typing_.SetCaretIndex(index);
        return *this;
    }

private:
    editing::Typing& typing_;
};

class TForm1 : public QMainWindow, public SheetInput {
    Q_OBJECT
    // Declared first: the dialogs below are made with it.
    Ui& ui_;

public:
    // Everything the window asks or tells the user goes through `ui`, which must outlive it.
    explicit TForm1(Ui& ui, QWidget* parent = nullptr);
    ~TForm1() override;

    // Components, under their designer names.
    // The two sheets, each one widget that draws its boxes.
    SheetView* Image1 = nullptr;
    TCellEdit* Edit1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Saveasbitmap1 = nullptr;
    TSaveDialog SD1{ui_};
    SheetView* Image2 = nullptr;
    QMenu* Show1 = nullptr;
    QAction* list11 = nullptr;
    QAction* list21 = nullptr;
    QAction* ZoomIn1 = nullptr;
    QAction* ZoomOut1 = nullptr;
    QAction* ActualSize1 = nullptr;
    QAction* FitWidth1 = nullptr;
    QMenu* Print1 = nullptr;
    QAction* Printall1 = nullptr;
    TPrintDialog PD1{ui_};
    QAction* Printlist21 = nullptr;
    QAction* Saveastext1 = nullptr;
    TOpenDialog OD1{ui_};
    QAction* Opentextfile1 = nullptr;
    QAction* SaveasPDF1 = nullptr;
    QAction* Save1 = nullptr;
    QMenu* Recentdeclarations1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Printbothsides1 = nullptr;
    QMenu* About1 = nullptr;
    QAction* info1 = nullptr;
    QMenu* Options1 = nullptr;
    QAction* Filltearoffparts1 = nullptr;
    QAction* Typeoveraclickedbox1 = nullptr;
    QAction* Startwithhostdetails1 = nullptr;
    QMenu* FormMenu1 = nullptr;
    QAction* Checkform1 = nullptr;
    QAction* Nextguest1 = nullptr;
    QAction* Savehostdetails1 = nullptr;
    QAction* Fillhostdetails1 = nullptr;
    QAction* Clearfield1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* Typebyfield1 = nullptr;
    QMenu* Language1 = nullptr;
    QAction* LanguageSystem1 = nullptr;
    QAction* LanguageEnglish1 = nullptr;
    QAction* LanguageRussian1 = nullptr;
    // Beside the form's own components: the sheet scrolls, and a status line says where
    // the focus is.
    QScrollArea* ScrollBox1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPlace = nullptr;
    // A lasting warning beside the place (a failing autosave); empty and hidden otherwise.
    QLabel* StatusWarning = nullptr;
    void SetStatusWarning(const QString& text);
    // Which declaration is on show, by its file name or as a new form, and whether it has
    // unsaved changes.
    QLabel* StatusFile = nullptr;
    // The status line's end: the check's count of problems, or that the form is ready.
    QLabel* StatusProblems = nullptr;
    TProblemsList* ProblemsList1 = nullptr;

    // The cell model.
    OneBased<TSheetCell*, kSheet1Cells> Sheet1Cells{};
    OneBased<CellRect, kSheet1Cells> Sheet1Rects{};
    OneBased<TSheetCell*, kSheet2Cells> Sheet2Cells{};
    OneBased<CellRect, kSheet2Cells> Sheet2Rects{};
    CaretIndex CurrentCell{typing_};
    QString StartDir;

    TSheetCell* Cell(int sheet, int index) const { return sheet == 1 ? Sheet1Cells[index] : Sheet2Cells[index]; }
    [[nodiscard]] SheetView* View(int sheet) const { return sheet == 1 ? Image1 : Image2; }
    const CellRect& Rect(int sheet, int index) const { return sheet == 1 ? Sheet1Rects[index] : Sheet2Rects[index]; }
    int SheetOnShow() const;
    // What tests and tools see of a box, whatever a box is made of: its cell, the box that
    // has the keyboard focus ({0, 0}: none), and where the box is in the window's coordinates
    // as the screen shows it at the zoom and scroll.
    [[nodiscard]] TSheetCell& Box(int sheet, int index) const { return *Cell(sheet, index); }
    [[nodiscard]] CellRef FocusedBox() const;
    [[nodiscard]] QRect BoxRect(int sheet, int index) const;

    // The form on show: its texts, undo history, file and saved state. Every change to a box
    // goes through it, and the boxes only show what it holds.
    FormDocument Document;
    EditingState& Edits = Document.Edits();

private:
    // The typing rules and the caret; the cells' handlers and keys only ask it and show
    // its answers. Made before the settings below that refer to it.
    editing::Typing typing_{Edits};

public:
    // The cells' texts as a value, and the tile the cells' letters are drawn on: what every
    // output command hands to the core.
    [[nodiscard]] Declaration GatherDeclaration() const;
    [[nodiscard]] LetterTile CellLetterTile() const;
    // Runs a command as the menu does: what it raises goes to the default error box.
    template <typename Command>
    void RunCommand(Command&& command) {
        ::RunCommand(ui_, this, std::forward<Command>(command));
    }
    void CellHandlerFailed(const std::exception& error);
    // What the sheets hand on: keys, texts (input method, paste, drop) and clicks on a box.
    bool BoxKey(CellRef box, const QKeyEvent& event) override;
    void BoxText(CellRef box, const QString& text, BoxTextSource source) override;
    void BoxClicked(CellRef box) override;
    // What Edits changed: the boxes show it, the tints, the check, the autosave and the
    // saved state follow; undo and redo also bring the first changed box into focus.
    void BoxesChanged(std::span<const CellRef> boxes, bool fromHistory);
    // The tear-off parts' tint: a following field is tinted while it holds its source's text.
    void ShowLink(CellRef changed);
    void Filltearoffparts1Click(QObject* Sender);
    // Options > Language: kept for the next start.
    void Language1Click(QObject* Sender);
    // Remembered between runs; on unless switched off.
    [[nodiscard]] static bool TearOffSetting();
    // A character typed into a clicked full box replaces it, unless switched off; remembered
    // between runs.
    [[nodiscard]] bool TypesOver() const { return typing_.TypeOver; }
    void Typeoveraclickedbox1Click(QObject* Sender);
    [[nodiscard]] static bool TypeOverSetting();
    bool& TypeOver = typing_.TypeOver;
    // A paste types its text from `cell` on, as the keyboard would: a line break is Enter,
    // other control characters go, and so do characters no declaration can hold, which the
    // status line counts. The autosave sees it as one change.
    void CellPaste(CellRef box, const QString& text);
    // Typing by field, a drop is a paste into the box it lands on; else a drop of one
    // character is typed into it.
    void CellDrop(CellRef box, const QString& text);
    // Keys the window takes before the box: undo, redo, clearing a field, and with typing by
    // field what each box takes, dates typed with dots, and the Enter after a full field.
    // True when typing took the key whole.
    bool CellKey(CellRef box, const QKeyEvent& event);
    // Options > Type by field: kept between runs, on unless switched off.
    void Typebyfield1Click(QObject* Sender);
    [[nodiscard]] static bool TypeByFieldSetting();
    bool& TypeByField = typing_.ByField;
    // Form > Clear field, Undo and Redo.
    void Clearfield1Click(QObject* Sender);
    void Undo1Click(QObject* Sender);
    void Redo1Click(QObject* Sender);
    // Empties every box of the field that holds the box, as one step, and focuses its first box.
    void ClearField(int sheet, int index);
    // While held, the view and the status line stay as they are whatever the focus does;
    // released, they catch up with where the focus is. Reading a file holds them: its
    // focus moves are over before anything is painted.
    void HoldView(bool hold);
    // The sheet and current box of a sheet's widget, or {0, 0} for any other widget.
    [[nodiscard]] std::pair<int, int> CellOf(const QWidget* widget) const;

    // Start-up and the About box (Unit1.cpp).
    void FormCreate(QObject* Sender);
    void info1Click(QObject* Sender);

    // cells/
    void CreateCell(int sheet, int index);
    void CreateSheetCells(int sheet);

    // Show > Zoom in, Zoom out, Actual size, Fit width (cells/Zoom.cpp): the sheet, its boxes,
    // letters and frames on screen at 50% to 200%, kept between runs. Outputs never change:
    // they are drawn from the texts at the sheet's true size.
    static constexpr int kMinZoom = 50;
    static constexpr int kMaxZoom = 200;
    int Zoom = 100; // percent
    void ZoomIn1Click(QObject* Sender);
    void ZoomOut1Click(QObject* Sender);
    void ActualSize1Click(QObject* Sender);
    void FitWidth1Click(QObject* Sender);
    // Show > the zoom on show, which the status line also gives while it is not 100%.
    QAction* Zoomshown1 = nullptr;
    QLabel* StatusZoom = nullptr;
    void SetZoom(int percent);
    // The zoom at which the sheet's width fills the view.
    [[nodiscard]] int FittingZoom() const;
    // The problems list docked beside the sheet never hides a box: the sheet is shown at the
    // zoom that fits while it is open, and at the zoom before when it closes, unless the user
    // chose one since.
    void FitBesideList();
    void ListClosed();
    [[nodiscard]] static int StoredZoom();
    void KeepZoom() const;
    // Ctrl with the wheel: one step a notch, in or out.
    void ZoomByWheel(int angleDelta);
    // A place on the sheet's picture as the screen shows it at the zoom.
    [[nodiscard]] QRect OnScreen(const QRect& onSheet) const;
    [[nodiscard]] QRect OnScreen(const CellRect& onSheet) const;
    // Keeps the box that has, or last had, the focus in sight: after a zoom, or when the view
    // narrows (the problems list opening beside it).
    void KeepFocusedBoxInView();

    // entry/
    void Sheet1CellChange(QObject* Sender);
    void Sheet1CellClick(QObject* Sender);
    void Sheet1CellKeyDown(QObject* Sender, std::uint16_t& Key, Qt::KeyboardModifiers Shift);
    void Sheet2CellChange(QObject* Sender);
    void Sheet2CellClick(QObject* Sender);
    void Sheet2CellKeyDown(QObject* Sender, std::uint16_t& Key, Qt::KeyboardModifiers Shift);
    // Enter, Shift+Enter, Up, Down and Backspace in an empty box: moves by fields and rows.
    void FieldKeyDown(int sheet, QObject* Sender, std::uint16_t Key, Qt::KeyboardModifiers Shift);
    void list11Click(QObject* Sender);
    void list21Click(QObject* Sender);

    // declfile/
    void Saveastext1Click(QObject* Sender);
    void Opentextfile1Click(QObject* Sender);
    // What Open text file does once a name is chosen; also a file named on the command line.
    void OpenTextFile(const QString& path, QObject* Sender);
    // Open text file's one answer to every failure.
    void ShowInvalidFile();
    // Cells changed since start-up or the last save or open.
    [[nodiscard]] bool Unsaved() const { return !Document.Saved(); }
    // The declaration on show is the file at `path` now (Document.Path()): the folder and
    // Recent declarations follow. Unsaved changes stay as they are.
    void NameDeclaration(const QString& path);
    // What a save dialog or a print job is offered, without an extension: the declaration's
    // own name in its folder; else one made from the form in the folder used last; else,
    // with an empty surname, no name (in that folder).
    [[nodiscard]] QString OfferedName() const { return Document.OfferedName(LastFolder); }
    // A declaration of no file on show, as at start: sheet 1 from its top, the focus on its
    // first box; `saved` when there is nothing in it to lose.
    void ShowUnnamed(const Declaration& texts, QObject* Sender, bool saved = false);
    // Sheet 1 on show with the focus on its first box, as after start-up and every open.
    void ShowFromStart(QObject* Sender);
    // The folder of the last file chosen in any of the window's file dialogs.
    QString LastFolder;
    void RememberFolder(const QString& chosen);
    // The status line's file part, after a change, a save, an open or a new guest.
    void ShowFileState();
    // File > Save: the declaration's own file at once, through the safe save; Save as text
    // for a form without one.
    void Save1Click(QObject* Sender);
    // Writes the declaration to `path` through the safe save, and makes it the declaration's
    // saved file: named, the autosave settled, the journal told.
    void SaveDeclarationTo(const QString& path);
    // File > Recent declarations: opens one as Open text file does, asking about unsaved
    // cells first.
    void OpenRecent(const QString& path, QObject* Sender);
    // File > Exit: closes as the window's close button does.
    void Exit1Click(QObject* Sender);
    // Asks to save unsaved changes before they would go; true when they may go: nothing
    // unsaved, saved now, or discarded.
    bool QuerySaveChanges();
    TAutosave* Autosave1 = nullptr; // set by StartAutosave (declfile/Autosave.h)

    // check/
    void Checkform1Click(QObject* Sender);
    // After any change the check runs again, once the change's events are over: the count,
    // and, while the list is open, the list and the frames follow.
    void FormChanged();
    void CheckNow();
    // A problem's box: its sheet brought up, then the box as a click takes it.
    void GoToBox(int sheet, int box);
    // Host details (declfile/HostDetails.cpp): the place of stay and the host stay from
    // guest to guest; the rest of the form goes for the next one.
    void Nextguest1Click(QObject* Sender);
    // File > Import guests: a guest list's guests, written as declarations or opened.
    QAction* Importguests1 = nullptr;
    void Importguests1Click(QObject* Sender);
    void OpenGuest(const Declaration& texts, const QString& written, QObject* Sender);
    void SayGuestsWritten(const QList<std::pair<QString, GuestEntry>>& files);
    void BuildImportMenu();
    void Savehostdetails1Click(QObject* Sender);
    void Fillhostdetails1Click(QObject* Sender);
    void Startwithhostdetails1Click(QObject* Sender);
    // Remembered between runs; off unless switched on.
    [[nodiscard]] static bool StartWithHostDetailsSetting();
    // Puts the host's boxes of `host` into the cells as typing would put them, as one step:
    // the tear-off copies follow. Returns whether any cell changed.
    bool FillHostCells(const Declaration& host);
    // Form > Fill from passport (passport/): the guest's half from a passport's zone.
    QAction* Fillfrompassport1 = nullptr;
    void Fillfrompassport1Click(QObject* Sender);
    void BuildPassportMenu();
    // The dialog on show with `zone` in it (a paste or a reader's lines); empty: as the
    // menu opens it.
    void OpenPassportDialog(const QString& zone);
    // Writes what a zone gives as one step to undo; the tear-off copies follow as typing's
    // do. Says on the status line what was filled and what a field refused.
    void FillFromPassport(const std::vector<PassportValue>& values);

    // output/: each says on the status line, this long, what it wrote where.
    static constexpr int kWrittenNoteMs = 8000;
    void Saveasbitmap1Click(QObject* Sender);
    void Printall1Click(QObject* Sender);
    void Printlist21Click(QObject* Sender);
    void Printbothsides1Click(QObject* Sender);
    void SaveasPDF1Click(QObject* Sender);

    // The guest journal (journal/): File > Guests…, the years it keeps, and what the
    // commands record in it.
    QAction* Guests1 = nullptr;
    QMenu* Keepguests1 = nullptr;
    TGuestJournal* Journal1 = nullptr;
    void Guests1Click(QObject* Sender);
    void Keepguests1Click(QObject* Sender);
    // Options > Notify within: the working days after arrival a notice is due within.
    QMenu* Notifywithin1 = nullptr;
    void Notifywithin1Click(QObject* Sender);
    // A new, unnamed form for the guest of the declaration `file`, filled as Open text file
    // fills one; unsaved until the user saves it.
    void NewDeclarationForGuest1(const QString& file, QObject* Sender);
    // Guests…'s Save as PDF… and Print… for its selected rows: the declarations of `files`,
    // in that order, through Save as PDF's and Print both sides' own output. A file that is
    // gone or cannot be read is passed over and named. Returns what was done, which the
    // status line also says; empty when the user cancelled. One PDF or print of them all is
    // offered the name of `listName`, the list they came from, when there is one.
    QString OutputGuests(ManyOutput what, const QStringList& files, QWidget* parent, const QString& listName = {});

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A menu item whose handler runs as a menu command: what it raises goes to the error box.
    QAction* AddItem(QMenu* menu, const QString& caption, void (TForm1::*handler)(QObject*));
    void BuildMenu();
    void NameMenus(); // tests and tools find each menu and item by its member's name
    void SheetKeys(int sheet);
    void ShowZoom();
    int zoomBeforeList_ = 0; // the zoom to go back to when the problems list closes
    void BuildHostDetailsMenu();
    void BuildJournalMenu();
    QAction* fileTail_ = nullptr; // the separator above Exit
    void BuildRecentMenu();
    void RememberRecent(const QString& path);
    void FillHostDetailsAtStart();
    void CoverWorkArea();
    bool placesItself_ = true; // no window manager: the window covers the work area itself
    void ShowSheet(int sheet);
    void FocusMoved(QWidget* now);
    void BuildEditMenu();
    void FocusBox(CellRef box);
    [[nodiscard]] static CellRef FirstChanged(std::span<const CellRef> boxes);
    void TypingAnswered(const editing::TypingAnswer& answer);
    void ShowCaret();
    void BoxTyped(CellRef box);
    // What the boxes say of a key or a paste (a letter folded, a field full, what a field
    // takes) answers that key alone: the next key or click gives the line back to the place.
    void SayPassing(const QString& note, int ms);
    void ClearPassingNote();
    QString passingNote_;
    void ScrollToBox(int sheet, int index);
    [[nodiscard]] QFont ZoomedCellFont() const;
    CellRef lastFocused_;
    // What a key the box edits itself (Delete, Backspace) does to its text.
    bool EditBox(CellRef box, const QKeyEvent& event);
    void RaiseChange(CellRef box);
    std::vector<std::unique_ptr<TSheetCell>> cells_;
    int wheelAngle_ = 0;
    QMetaObject::Connection focusFollower_;
    bool viewHeld_ = false;
    void BuildCheck();
    void RestoreListPlace();
    void KeepListPlace();
    QTimer* listPlaceTimer_ = nullptr;
    void ShowFlags(const std::vector<Problem>& problems);
    QTimer* checkTimer_ = nullptr;
    std::vector<CellRef> flagged_;
    QString fileStateShown_;
    QString recentFirst_; // the file this window last put first among the recent ones
    // A passport reader typing its zone into the boxes (passport/ReaderKeys.cpp): the keys
    // of a burst, and the form as it was before it, to take them back out.
    struct ReaderBurst {
        QString text;
        int historyIndex = 0;
        Declaration before;
        CellRef box;
    };
    ReaderBurst readerBurst_;
    QElapsedTimer readerClock_;
    qint64 lastKeyAt_ = -1;
    QTimer* readerTimer_ = nullptr;
    void WatchForReader(CellRef box, const QKeyEvent& event);
    void TakeBackReader();
};
