#include "Unit1.h"

#include "declfile/BrgFormat.h"
#include "declfile/DeclCommands.h"
#include "declfile/DeclFile.h"
#include "declfile/DeclRead.h"
#include "platform/FileErrors.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void TForm1::Saveastext1Click(QObject*) {
    SD1.Filter = "Declarations files (*.brg)|*.BRG";
    if (!SD1.Execute(this))
        return;
    QStringList texts;
    texts.reserve(kSheet1Cells + kSheet2Cells);
    for (int n = 1; n <= kSheet1Cells; ++n)
        texts << Sheet1Cells[n]->Text();
    for (int n = 1; n <= kSheet2Cells; ++n)
        texts << Sheet2Cells[n]->Text();
    SaveFileAtomically(DeclarationFileName(SD1.FileName), EncodeDeclaration(texts));
    Modified = false;
}

namespace {

// Only a regular file can be a declaration: opening a FIFO would wait for a writer and a
// device may never end, so the name is opened without waiting and checked before reading.
void OpenForReading(QFile& file) {
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        ThrowInOutError(errno);
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ThrowInOutError(EACCES);
    }
}

} // namespace

void FillCellsFrom(TForm1& form, QIODevice& file, QObject* sender) {
    // Filling the front while the back is on show would move the focus to hidden cells.
    form.list11Click(sender);
    BrgLineReader reader(file);
    ReadSheetLines(reader, kSheet1Cells, [&](int n, const QString& text) { form.Sheet1Cells[n]->SetText(text); });
    form.list21Click(sender);
    ReadSheetLines(reader, kSheet2Cells, [&](int n, const QString& text) { form.Sheet2Cells[n]->SetText(text); });
    form.list11Click(sender);
    form.Modified = false;
}

void TForm1::Opentextfile1Click(QObject* Sender) {
    try {
        if (!OD1.Execute(this))
            return;
        QFile file(OD1.FileName);
        OpenForReading(file);
        FillCellsFrom(*this, file, Sender);
    } catch (...) {
        ShowMessage(this, "Error", "Invalid file!!!!", MsgIcon::Error);
    }
}
