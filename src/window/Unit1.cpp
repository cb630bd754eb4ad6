#include "Unit1.h"

#include "AppIcon.h"
#include "assets/Fonts.h"
#include "cells/Places.h"
#include "cells/TearOff.h"
#include "check/ProblemsList.h"
#include "declfile/DeclCommands.h"
#include "entry/Navigation.h"
#include "platform/Language.h"
#include "platform/Mnemonics.h"
#include "platform/WindowManager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Keys belong to the cells: one a cell lets go of (Up, Down, Page Up...) does not move the
// view, which only ever follows the focus.
class TScrollBox : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Ctrl with the wheel zooms rather than scrolls.
    std::function<void(int angleDelta)> OnZoomWheel;
    std::function<void()> OnResized;

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    void wheelEvent(QWheelEvent* event) override {
        if (OnZoomWheel && (event->modifiers() & Qt::ControlModifier)) {
            OnZoomWheel(event->angleDelta().y());
            event->accept();
            return;
        }
        QScrollArea::wheelEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (OnResized)
            OnResized();
    }
};

} // namespace

TForm1::TForm1(Ui& ui, QWidget* parent) : QMainWindow(parent), ui_(ui) {
    setWindowTitle(tr("Form1"));
    setWindowIcon(AppIcon());
    // The sheet scrolls, so every box can be reached on any screen; where the whole sheet
    // fits there are no scroll bars and it sits at the client area's top-left.
    auto* scrollBox = new TScrollBox(this);
    scrollBox->OnZoomWheel = [this](int angleDelta) { ZoomByWheel(angleDelta); };
    scrollBox->OnResized = [this] {
        FitBesideList();
        KeepFocusedBoxInView();
    };
    ScrollBox1 = scrollBox;
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setBackgroundRole(QPalette::Button);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    auto* client = new QWidget;
    client->setBackgroundRole(QPalette::Button);
    client->setAutoFillBackground(true);
    client->setFixedSize(kSheetWidth, kSheetHeight);
    ScrollBox1->setWidget(client);
    setCentralWidget(ScrollBox1);
    StatusBar1 = statusBar();
    StatusPlace = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPlace);
    StatusWarning = new QLabel(StatusBar1);
    StatusWarning->setWordWrap(true);
    StatusWarning->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    StatusWarning->hide();
    StatusBar1->addPermanentWidget(StatusWarning, 1);
    // Apart from the place: the one says where the focus is, this one which file.
    StatusFile = new QLabel(StatusBar1);
    StatusFile->setObjectName(QStringLiteral("StatusFile"));
    StatusBar1->addPermanentWidget(StatusFile);
    StatusZoom = new QLabel(StatusBar1);
    StatusZoom->setObjectName(QStringLiteral("StatusZoom"));
    StatusBar1->addPermanentWidget(StatusZoom);

    Image1 = new SheetView(1, Document, client);

    // Only the font of the template is ever read; it never shows and never takes the focus.
    Edit1 = new TCellEdit(client);
    Edit1->setGeometry(136, 56, 25, 30);
    Edit1->setFrame(false);
    Edit1->setFont(CellFont());
    // The letters are black on white whatever the desktop's colour scheme: the printed and
    // saved letters take their colour from here.
    QPalette look = Edit1->palette();
    look.setColor(QPalette::Base, Qt::white);
    look.setColor(QPalette::Text, Qt::black);
    Edit1->setPalette(look);
    Edit1->setText("EDIT1");
    Edit1->hide();

    Image2 = new SheetView(2, Document, client);
    for (SheetView* view : {Image1, Image2}) {
        view->SetInput(this);
        // The status line and the view follow the caret however it moves within the sheet
        // that has the focus (Tab, a click, typing's advance).
        connect(view, &SheetView::CurrentBoxChanged, this, [this, view] {
            if (focusWidget() == view)
                FocusMoved(view);
        });
    }

    SD1.Filter = DeclarationsFilter();
    OD1.Filter = DeclarationsFilter();
    connect(&Document, &FormDocument::Changed, this, [this](const QList<CellRef>& boxes, bool fromHistory) {
        BoxesChanged(std::span<const CellRef>(boxes.constData(), std::size_t(boxes.size())), fromHistory);
    });
    connect(&Document, &FormDocument::SavedChanged, this, &TForm1::ShowFileState);
    connect(&Document, &FormDocument::PathChanged, this, &TForm1::ShowFileState);
    BuildMenu();
    ShowZoom();
    FormCreate(this);
    BuildCheck();
    NameMenus();
    if (const int zoom = StoredZoom(); zoom != 100)
        SetZoom(zoom);
    FillHostDetailsAtStart();
    ShowFileState();
    focusFollower_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusMoved(now); });
    // A window manager maximises the window the standard way and may then let the user
    // move, tile or restore it; without one the window places itself (CoverWorkArea).
    placesItself_ = PlacementHere() == Placement::CoverWorkArea;
    if (!placesItself_)
        setWindowState(Qt::WindowMaximized);
}

// Closing the window as it is destroyed moves the focus and hides the problems list, and
// neither must reach a window half taken down.
TForm1::~TForm1() {
    KeepZoom();
    disconnect(focusFollower_);
    if (ProblemsList1)
        ProblemsList1->disconnect(this);
}

QAction* TForm1::AddItem(QMenu* menu, const QString& caption, void (TForm1::*handler)(QObject*)) {
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, [this, action, handler] { RunCommand([&] { (this->*handler)(action); }); });
    return action;
}

void TForm1::NameMenus() {
    const std::pair<QObject*, const char*> named[] = {
        {File1, "File1"},
        {Saveasbitmap1, "Saveasbitmap1"},
        {Show1, "Show1"},
        {list11, "list11"},
        {list21, "list21"},
        {ZoomIn1, "ZoomIn1"},
        {ZoomOut1, "ZoomOut1"},
        {ActualSize1, "ActualSize1"},
        {FitWidth1, "FitWidth1"},
        {Print1, "Print1"},
        {Printall1, "Printall1"},
        {Printlist21, "Printlist21"},
        {Saveastext1, "Saveastext1"},
        {Opentextfile1, "Opentextfile1"},
        {SaveasPDF1, "SaveasPDF1"},
        {Save1, "Save1"},
        {Recentdeclarations1, "Recentdeclarations1"},
        {Exit1, "Exit1"},
        {Printbothsides1, "Printbothsides1"},
        {About1, "About1"},
        {info1, "info1"},
        {Options1, "Options1"},
        {Filltearoffparts1, "Filltearoffparts1"},
        {Typeoveraclickedbox1, "Typeoveraclickedbox1"},
        {Startwithhostdetails1, "Startwithhostdetails1"},
        {FormMenu1, "FormMenu1"},
        {Checkform1, "Checkform1"},
        {Nextguest1, "Nextguest1"},
        {Savehostdetails1, "Savehostdetails1"},
        {Fillhostdetails1, "Fillhostdetails1"},
        {Clearfield1, "Clearfield1"},
        {Undo1, "Undo1"},
        {Redo1, "Redo1"},
        {Typebyfield1, "Typebyfield1"},
        {Language1, "Language1"},
        {LanguageSystem1, "LanguageSystem1"},
        {LanguageEnglish1, "LanguageEnglish1"},
        {LanguageRussian1, "LanguageRussian1"},
        {Zoomshown1, "Zoomshown1"},
        {Importguests1, "Importguests1"},
        {Fillfrompassport1, "Fillfrompassport1"},
        {Guests1, "Guests1"},
        {Keepguests1, "Keepguests1"},
        {Notifywithin1, "Notifywithin1"},
    };
    for (const auto& [object, name] : named)
        if (object && object->objectName().isEmpty())
            object->setObjectName(QLatin1String(name));
}

void TForm1::BuildMenu() {
    MainMenu1 = menuBar();
    const auto item = [this](QMenu* menu, const QString& caption, void (TForm1::*handler)(QObject*)) {
        return AddItem(menu, caption, handler);
    };
    File1 = MainMenu1->addMenu(tr("File"));
    Saveasbitmap1 = item(File1, tr("Save as bitmap"), &TForm1::Saveasbitmap1Click);
    Saveastext1 = item(File1, tr("Save as text"), &TForm1::Saveastext1Click);
    Opentextfile1 = item(File1, tr("Open text file"), &TForm1::Opentextfile1Click);
    SaveasPDF1 = item(File1, tr("Save as PDF"), &TForm1::SaveasPDF1Click);
    Save1 = item(File1, tr("Save"), &TForm1::Save1Click);
    BuildRecentMenu();
    // Exit stays last: the File items added after it are put above this separator.
    fileTail_ = File1->addSeparator();
    Exit1 = item(File1, tr("Exit"), &TForm1::Exit1Click);
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Saveastext1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Opentextfile1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Show1 = MainMenu1->addMenu(tr("Show"));
    list11 = item(Show1, SheetName(1), &TForm1::list11Click);
    list21 = item(Show1, SheetName(2), &TForm1::list21Click);
    Show1->addSeparator();
    ZoomIn1 = item(Show1, tr("Zoom in"), &TForm1::ZoomIn1Click);
    // Ctrl+plus wants Shift on most keyboards; Ctrl+= is the same key without it.
    ZoomIn1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ZoomOut1 = item(Show1, tr("Zoom out"), &TForm1::ZoomOut1Click);
    ZoomOut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ActualSize1 = item(Show1, tr("Actual size"), &TForm1::ActualSize1Click);
    ActualSize1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    FitWidth1 = item(Show1, tr("Fit width"), &TForm1::FitWidth1Click);
    Zoomshown1 = Show1->addAction(QString());
    MarkAsNote(Zoomshown1);
    Print1 = MainMenu1->addMenu(tr("Print"));
    Printall1 = item(Print1, tr("Print list_1"), &TForm1::Printall1Click);
    Printlist21 = item(Print1, tr("Print list_2"), &TForm1::Printlist21Click);
    Printbothsides1 = item(Print1, tr("Print both sides"), &TForm1::Printbothsides1Click);
    About1 = MainMenu1->addMenu(tr("About"));
    info1 = item(About1, tr("info..."), &TForm1::info1Click);
    Options1 = MainMenu1->addMenu(tr("Options"));
    Filltearoffparts1 = item(Options1, tr("Fill tear-off parts"), &TForm1::Filltearoffparts1Click);
    Filltearoffparts1->setCheckable(true);
    Edits.CopyTearOff = TearOffSetting();
    Filltearoffparts1->setChecked(Edits.CopyTearOff);
    Typeoveraclickedbox1 = item(Options1, tr("Type over a clicked box"), &TForm1::Typeoveraclickedbox1Click);
    Typeoveraclickedbox1->setCheckable(true);
    TypeOver = TypeOverSetting();
    Typeoveraclickedbox1->setChecked(TypeOver);

    // The form's own commands; more join them here.
    FormMenu1 = MainMenu1->addMenu(tr("Form"));
    Checkform1 = item(FormMenu1, tr("Check form"), &TForm1::Checkform1Click);
    Checkform1->setShortcut(QKeySequence(Qt::Key_F7));
    BuildHostDetailsMenu();
    BuildImportMenu();

    Language1 = Options1->addMenu(tr("Language"));
    auto* languages = new QActionGroup(this);
    const LanguageChoice stored = StoredLanguage();
    const auto language = [&](const QString& caption, LanguageChoice choice) {
        QAction* action = item(Language1, caption, &TForm1::Language1Click);
        action->setCheckable(true);
        action->setChecked(choice == stored);
        action->setData(static_cast<int>(choice));
        languages->addAction(action);
        return action;
    };
    LanguageSystem1 = language(tr("System"), LanguageChoice::System);
    // Each language in its own words, so that a reader of it finds it whatever the window speaks.
    LanguageEnglish1 = language(QStringLiteral("English"), LanguageChoice::English);
    LanguageRussian1 = language(QString::fromUtf8("Русский"), LanguageChoice::Russian);
    Language1->addSeparator();
    MarkAsNote(Language1->addAction(tr("Applies from the next start")));
    BuildEditMenu();

    // F10 opens the menu bar. Ctrl+P and Ctrl+Page Down / Page Up go with the sheet on show
    // (SheetKeys), so that each shows beside the item it triggers.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { MainMenu1->setActiveAction(File1->menuAction()); });
    SheetKeys(1);
    BuildJournalMenu();
    BuildPassportMenu();
    GiveMnemonics(MainMenu1);
}

// Ctrl+P prints the sheet on show; Ctrl+Page Down and Ctrl+Page Up turn to the other one
// (with two sheets the next one and the one before are the same).
void TForm1::SheetKeys(int sheet) {
    (sheet == 1 ? Printall1 : Printlist21)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    (sheet == 1 ? Printlist21 : Printall1)->setShortcut({});
    (sheet == 1 ? list21 : list11)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    (sheet == 1 ? list11 : list21)->setShortcuts({});
}

void TForm1::FormCreate(QObject*) {
    CurrentCell = 1;
    StartDir = QDir::currentPath();
    Sheet1Rects = Sheet1Layout();
    Sheet2Rects = Sheet2Layout();
    CreateSheetCells(1);
    CreateSheetCells(2);
    Image1->setVisible(true);
    Image2->setVisible(false);
    setWindowTitle(SheetName(1));
}

void TForm1::CreateSheetCells(int sheet) {
    for (int i = 1; i <= CellCount(sheet); ++i)
        CreateCell(sheet, i);
}

int TForm1::SheetOnShow() const { return Image1->isHidden() ? 2 : 1; }

std::pair<int, int> TForm1::CellOf(const QWidget* widget) const {
    const int sheet = !widget ? 0 : widget == Image1 ? 1 : widget == Image2 ? 2 : 0;
    return {sheet, sheet ? View(sheet)->CurrentBox() : 0};
}

CellRef TForm1::FocusedBox() const {
    const auto [sheet, index] = CellOf(QApplication::focusWidget());
    return {sheet, index};
}

QRect TForm1::BoxRect(int sheet, int index) const {
    const SheetView* view = View(sheet);
    const QRect box = view->BoxRect(index);
    return {view->mapTo(this, box.topLeft()), box.size()};
}

// Wherever the focus goes, by typing, keys, a click, a file or a sheet switch, the view
// follows it and the status line says where it is.
void TForm1::HoldView(bool hold) {
    viewHeld_ = hold;
    // The window's own focus child: after a file dialog, or at start, the window may not be
    // active yet, and the application's focus is then elsewhere or nowhere.
    if (!hold)
        FocusMoved(focusWidget());
}

void TForm1::FocusMoved(QWidget* now) {
    const auto [sheet, index] = CellOf(now);
    // What typing's advance reached is over once the focus is elsewhere.
    typing_.FocusAt({sheet, index});
    if (!sheet || viewHeld_)
        return;
    lastFocused_ = {sheet, index};
    const QString follows = FollowsText({sheet, index});
    StatusPlace->setText(follows.isEmpty() ? CellPlace(sheet, index)
                                           : CellPlace(sheet, index) + QStringLiteral(" · ") + follows);
    ScrollToBox(sheet, index);
}

void TForm1::KeepFocusedBoxInView() {
    if (viewHeld_ || !lastFocused_.sheet)
        return;
    if (lastFocused_.sheet == SheetOnShow())
        ScrollToBox(lastFocused_.sheet, lastFocused_.index);
}

void TForm1::ScrollToBox(int sheet, int index) {
    const ViewTarget target = View(sheet)->Geometry().KeepInView(index);
    QScrollBar* h = ScrollBox1->horizontalScrollBar();
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    const QSize view = ScrollBox1->viewport()->size();
    h->setValue(ScrollToShow(h->value(), view.width(), target.must.left(), target.must.right() + 1,
                             target.want.left(), target.want.right() + 1));
    v->setValue(ScrollToShow(v->value(), view.height(), target.must.top(), target.must.bottom() + 1,
                             target.want.top(), target.want.bottom() + 1));
}

Declaration TForm1::GatherDeclaration() const { return Edits.Texts(); }

LetterTile TForm1::CellLetterTile() const {
    return PrepareLetterTile(Edit1->font(), Edit1->palette().color(QPalette::Text));
}

void TForm1::SetStatusWarning(const QString& text) {
    StatusWarning->setText(text);
    StatusWarning->setVisible(!text.isEmpty());
}

void TForm1::CellHandlerFailed(const std::exception& error) { ShowExceptionBox(ui_, this, error); }

void TForm1::info1Click(QObject*) {
    ui_.ShowMessage(this, tr("Информация"),
                    tr("Техническая поддержка и менеджмент проекта : ") + SUPPORT_CONTACT + QStringLiteral("\r\n") +
                        tr("Version %1").arg(QStringLiteral(BRG_VERSION)) + QStringLiteral("\r\n") +
                        tr("Free software under the GNU General Public License, version 3 or later. The fonts "
                           "PT Sans and PT Sans Narrow built into it are ParaType's, under the ParaType Free "
                           "Font License."),
                    MsgIcon::None);
}

void TForm1::Language1Click(QObject* Sender) {
    if (const auto* action = qobject_cast<const QAction*>(Sender))
        StoreLanguage(static_cast<LanguageChoice>(action->data().toInt()));
}

// Without a window manager the window always covers the primary screen's work area.
void TForm1::CoverWorkArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!placesItself_ || !screen || isMinimized())
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    const QRect wanted = area.marginsRemoved(frame);
    if (geometry() != wanted)
        setGeometry(wanted);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, &TForm1::CoverWorkArea, Qt::UniqueConnection);
    CoverWorkArea();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        CoverWorkArea();
}

// Without a window manager, moving the window is refused by putting it back.
void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (isVisible())
        CoverWorkArea();
}
