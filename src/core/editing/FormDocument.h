#pragma once
// The form on show as one document: its texts and their history, the file it is, and whether
// that file holds it. The window and the commands only show and ask it; every way a
// declaration comes on show (a file opened, a guest imported, a restore, the next guest)
// goes through Open, Assign or ShowUnnamed, so the name and the saved state can never
// disagree with the texts.
#include "editing/EditingState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <exception>

class QIODevice;

class FormDocument : public QObject {
    Q_OBJECT

public:
    explicit FormDocument(QObject* parent = nullptr);

    [[nodiscard]] EditingState& Edits() { return edits_; }
    [[nodiscard]] const EditingState& Edits() const { return edits_; }
    [[nodiscard]] const Declaration& Texts() const { return edits_.Texts(); }
    // The file the document was last opened from or saved to; empty for a form of no file.
    [[nodiscard]] const QString& Path() const { return path_; }
    [[nodiscard]] bool Saved() const { return edits_.Saved(); }

    // Every box takes the declaration's text, as one write with one notice. No step to undo:
    // the steps before it can no longer be undone. Returns whether any box changed.
    bool Assign(const Declaration& texts);
    // A declaration of no file on show (an imported guest, a journal's new form, a restore,
    // the next guest) with a new history; `saved` when there is nothing in it to lose.
    void ShowUnnamed(const Declaration& texts, bool saved = false);

    struct Opened {
        int lines = 0;                // the file's lines read, up to the form's 1309
        int kept = 0;                 // boxes the file had no line for that still hold text
        std::exception_ptr failure;   // a read that failed part way; the lines before it are in
    };
    // Reads an open declaration file as Open text file does: each line read replaces its
    // box, boxes without a line keep their text. A whole read whose boxes are all the file's
    // (or empty) makes the document that file, saved. Anything else is two files mixed, or
    // a file read part way: no file's, unsaved. A file that holds no line before failing
    // changes nothing.
    [[nodiscard]] Opened Open(QIODevice& file, const QString& path);
    // Writes the texts to `path` through the safe save; the document is then that file,
    // saved. Throws the save's errors, leaving the document as it was.
    void SaveTo(const QString& path);
    // The document is the file at `path` now, whatever its saved state.
    void SetPath(const QString& path);
    // What a save dialog or a print job is offered, without an extension: the file's own
    // name; else one made from the form, in `lastFolder` when there is one.
    [[nodiscard]] QString OfferedName(const QString& lastFolder) const;

signals:
    // After every change, with the boxes changed (each once) and whether undo or redo made it.
    void Changed(const QList<CellRef>& boxes, bool fromHistory);
    void SavedChanged(bool saved);
    void PathChanged(const QString& path);

private:
    EditingState edits_;
    QString path_;
};
