#include "Unit1.h"

#include "Pictures.h"
#include "assets/Fonts.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

TForm1::TForm1(Ui& ui, QWidget* parent) : QMainWindow(parent), ui_(ui) {
    setWindowTitle("Form1");
    auto* client = new QWidget(this);
    client->setBackgroundRole(QPalette::Button);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    Image1 = new TImage(client);
    Image1->SetPicture({kSheetWidth, kSheetHeight}, [] { return SheetPicture(1); });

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

    Image2 = new TImage(client);
    Image2->SetPicture({kSheetWidth, kSheetHeight}, [] { return SheetPicture(2); });

    SD1.Filter = "Declarations files (*.brg)|*.BRG";
    OD1.Filter = "Declarations files (*.brg)|*.BRG";
    BuildMenu();
    FormCreate(this);
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu() {
    MainMenu1 = menuBar();
    const auto item = [this](QMenu* menu, const QString& caption, void (TForm1::*handler)(QObject*)) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this,
                [this, action, handler] { RunCommand([&] { (this->*handler)(action); }); });
        return action;
    };
    File1 = MainMenu1->addMenu("File");
    Saveasbitmap1 = item(File1, "Save as bitmap", &TForm1::Saveasbitmap1Click);
    Saveastext1 = item(File1, "Save as text", &TForm1::Saveastext1Click);
    Opentextfile1 = item(File1, "Open text file", &TForm1::Opentextfile1Click);
    SaveasPDF1 = item(File1, "Save as PDF", &TForm1::SaveasPDF1Click);
    Show1 = MainMenu1->addMenu("Show");
    list11 = item(Show1, "list_1", &TForm1::list11Click);
    list21 = item(Show1, "list_2", &TForm1::list21Click);
    Print1 = MainMenu1->addMenu("Print");
    Printall1 = item(Print1, "Print list_1", &TForm1::Printall1Click);
    Printlist21 = item(Print1, "Print list_2", &TForm1::Printlist21Click);
    Printbothsides1 = item(Print1, "Print both sides", &TForm1::Printbothsides1Click);
    About1 = MainMenu1->addMenu("About");
    info1 = item(About1, "info...", &TForm1::info1Click);
}

void TForm1::FormCreate(QObject*) {
    CurrentCell = 1;
    StartDir = QDir::currentPath();
    CellLook(Image1);
    CellLook(Image2);
    for (int sheet : {1, 2})
        for (const Run& run : SheetRuns(sheet))
            for (int i = run.first; i <= run.last; ++i)
                CreateCell(sheet, i, RunCellLeft(run, i), run.top);
    Image1->setVisible(true);
    Image2->setVisible(false);
    setWindowTitle("list_1");
}

int TForm1::SheetOnShow() const { return Image1->isHidden() ? 2 : 1; }

Declaration TForm1::GatherDeclaration() const {
    Declaration texts;
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i)
            texts.SetText(sheet, i, Cell(sheet, i)->Text());
    return texts;
}

LetterTile TForm1::CellLetterTile() const {
    return PrepareLetterTile(Edit1->font(), Edit1->palette().color(QPalette::Text));
}

void TForm1::CellHandlerFailed(const std::exception& error) { ShowExceptionBox(ui_, this, error); }

void TForm1::info1Click(QObject*) {
    ui_.ShowMessage(this, QString::fromUtf8("Информация"),
                QString::fromUtf8("Техническая поддержка и менеджмент проекта : ") + SUPPORT_CONTACT,
                MsgIcon::None);
}

// The window always covers the primary screen's work area, with or without a window manager.
void TForm1::CoverWorkArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || isMinimized())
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

// Moving the window is refused by putting it back.
void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (isVisible())
        CoverWorkArea();
}
