#include "Unit1.h"

#include "platform/Commands.h"
#include "platform/MessageBox.h"

#include <QCloseEvent>

// Closing with unsaved changes asks first; a save that is cancelled or fails keeps the window.
void TForm1::closeEvent(QCloseEvent* event) {
    if (Modified) {
        switch (AskSaveChanges(this)) {
        case SaveAnswer::Save:
            RunCommand(this, [this] { Saveastext1Click(Saveastext1); });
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
