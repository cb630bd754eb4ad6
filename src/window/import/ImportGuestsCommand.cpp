// File > Import guests: a guest list (CSV, .xlsx, .ods) read with brg-render's importer, the
// host's boxes taken from the form on show, or the kept host details when it has none.
#include "Unit1.h"
#include "journal/GuestJournal.h"
#include "Errors.h"
#include "declfile/BrgFormat.h"
#include "declfile/HostDetails.h"
#include "files/RegularFile.h"
#include "import/ImportGuestsDialog.h"

#include <QAction>
#include <QMenu>
#include <cerrno>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QGuiApplication>

namespace {

// A list of many thousand guests is a few megabytes; more is no list.
constexpr qint64 kMaxListBytes = qint64(256) << 20;

} // namespace

void TForm1::BuildImportMenu() {
    Importguests1 = new QAction(tr("Import guests…"), this);
    File1->insertAction(fileTail_, Importguests1);
    connect(Importguests1, &QAction::triggered, this, [this] { RunCommand([&] { Importguests1Click(Importguests1); }); });
}

void TForm1::Importguests1Click(QObject* Sender) {
    FileRequest request;
    request.filter = tr("Guest lists (CSV, .xlsx, .ods)") + QStringLiteral("|*.csv;*.xlsx;*.ods|") + tr("All files") +
                     QStringLiteral("|*");
    const std::optional<QString> path = ui_.ChooseFile(this, request);
    if (!path)
        return;
    QFile file(*path);
    OpenRegularFile(file);
    if (file.size() > kMaxListBytes)
        throw EInOutError(tr("%1 is larger than %2 MiB: not a guest list").arg(QFileInfo(*path).fileName()).arg(kMaxListBytes >> 20),
                          EFBIG);
    // The host on show; a form with no host yet takes the kept host details, as a new one does.
    Declaration host = HostsPart(GatherDeclaration());
    if (host == HostsPart(Declaration())) {
        try {
            if (const std::optional<Declaration> kept = ReadHostDetails())
                host = HostsPart(*kept);
        } catch (const Exception&) {
            // Unreadable kept details are said where they are used for a new form.
        }
    }
    GuestsImport import;
    QByteArray bytes;
    try {
        bytes = file.readAll();
        import = ReadGuests(bytes, host);
    } catch (const std::bad_alloc&) {
        import = GuestsImport{};
        import.problems.push_back({0, {}, ListTooLarge()});
        import.unusable = true;
    }
    if (import.unusable) {
        QStringList lines;
        for (const CsvProblem& p : import.problems)
            lines << p.Text(QFileInfo(*path).fileName());
        ui_.ShowMessage(this, AppDisplayName(), lines.join(u'\n'), MsgIcon::Error);
        return;
    }
    auto* dialog = new ImportGuestsDialog(this, ui_, *path, std::move(import),
                                          [this, Sender](const Declaration& texts, const QString& written) {
                                              RunCommand([&] { OpenGuest(texts, written, Sender); });
                                          },
                                          [this, list = QFileInfo(*path).fileName()](const ImportGuestsDialog::Written& files) {
                                              // Each write of the list is one import in the journal.
                                              RecordWrittenInJournal(*this, files, JournalSource::NewBatch(list));
                                              SayGuestsWritten(files);
                                          });
    dialog->AllowColumnChoices(std::move(bytes), host);
    // As the journal's Guests… makes them: the status line and the journal hear of it.
    dialog->SetOutput([this, dialog, list = QFileInfo(*path).completeBaseName()](ManyOutput what, const QStringList& files) {
        return OutputGuests(what, files, dialog, list);
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// The dialog lists what it wrote, but it may be closed at once: the status line keeps it.
void TForm1::SayGuestsWritten(const QList<std::pair<QString, GuestEntry>>& files) {
    if (files.isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(QFileInfo(files.front().first).absolutePath());
    StatusBar1->showMessage(tr("Declarations written: %n, into %1", nullptr, int(files.size())).arg(folder),
                            kWrittenNoteMs);
}

void TForm1::OpenGuest(const Declaration& texts, const QString& written, QObject* Sender) {
    if (!QuerySaveChanges())
        return;
    if (!written.isEmpty()) {
        OpenTextFile(written, Sender);
        return;
    }
    // Not in any file yet: the form is unsaved until it is saved.
    ShowUnnamed(texts, Sender);
}
