#include "Unit1.h"

#include <QCloseEvent>

// Closing with unsaved changes asks first; a save that is cancelled or fails keeps the window.
void TForm1::closeEvent(QCloseEvent* event) {
    if (Modified) {
        switch (ui_.AskSaveChanges(this)) {
        case SaveAnswer::Save:
            RunCommand([this] { Saveastext1Click(Saveastext1); });
            if (Modified) {
                event->ignore();
                return;
            }
            break;
        case SaveAnswer::Discard:
            break;
        case SaveAnswer::Cancel:
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}
