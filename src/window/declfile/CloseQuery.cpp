#include "Unit1.h"

#include "declfile/Autosave.h"

#include <QCloseEvent>

bool TForm1::QuerySaveChanges() {
    if (!Unsaved())
        return true;
    switch (ui_.AskSaveChanges(this)) {
    case SaveAnswer::Save:
        // In place for a form with a file, through the dialog for a new one. A save that
        // is cancelled or fails keeps the changes where they are.
        RunCommand([this] { Save1Click(Save1); });
        return !Unsaved();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

// Closing with unsaved changes asks first; a save that is cancelled or fails keeps the window.
void TForm1::closeEvent(QCloseEvent* event) {
    if (!QuerySaveChanges()) {
        event->ignore();
        return;
    }
    // Saved or discarded: a clean end leaves nothing to recover.
    if (Autosave1)
        Autosave1->Finish();
    QMainWindow::closeEvent(event);
}
