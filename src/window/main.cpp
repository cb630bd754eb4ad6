#include "Unit1.h"
#include "declfile/Autosave.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    QtUi ui;
    TForm1 Form1(ui);
    Form1.show();
    StartAutosave(Form1, ui);
    return Application.exec();
}
