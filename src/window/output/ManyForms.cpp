// Guests…'s Save as PDF… and Print… for many rows: each row's declaration read from its file
// and put through the output the form on show uses (output/FormOutput.h).
#include "Unit1.h"
#include "files/FileErrors.h"
#include "files/RegularFile.h"
#include "journal/GuestJournal.h"
#include "output/FormOutput.h"
#include "output/ManyOutput.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

namespace {

struct Read {
    QStringList files;                 // the ones read, in order
    std::vector<Declaration> texts;    // theirs
    QStringList gone;                  // the others, as shown paths
};

// Every file read whole before anything is asked or written, so that the question and the
// job are about the forms there are.
Read ReadAll(const QStringList& files) {
    Read read;
    for (const QString& file : files) {
        try {
            QFile source(file);
            OpenRegularFile(source);
            read.texts.push_back(ReadDeclaration(source));
            read.files << file;
        } catch (const Exception&) {
            read.gone << ShownPath(file);
        }
    }
    return read;
}

// What one PDF or one print job of `files` is offered as: one guest's own name, else the
// list they came from, else the day, so that two days' groups do not take one name.
QString ManyFormsName(const QStringList& files, const QString& listName) {
    if (files.size() == 1)
        return QFileInfo(files.front()).completeBaseName();
    if (!listName.isEmpty())
        return listName;
    return TForm1::tr("guests %1").arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace

QString TForm1::OutputGuests(ManyOutput what, const QStringList& files, QWidget* parent, const QString& listName) {
    const Read read = ReadAll(files);
    const QString gone =
        read.gone.isEmpty() ? QString() : u' ' + tr("Gone or unreadable, passed over: %1.").arg(read.gone.join(QStringLiteral(", ")));
    if (read.texts.empty()) {
        StatusBar1->showMessage(gone.trimmed(), kWrittenNoteMs);
        return gone.trimmed();
    }
    const int count = int(read.texts.size());
    const QString offered = QDir(LastFolder).filePath(ManyFormsName(read.files, listName));
    const FormTexts textsAt = [&](int i) { return read.texts[std::size_t(i)]; };
    LetterTile tile = CellLetterTile();
    QString done;
    QStringList output; // the files a PDF was made of, or printed
    if (what == ManyOutput::Print) {
        const std::optional<QString> printed = PrintForms(*this, 1, 2, tr("Guests: %1").arg(count),
                                                          offered, count, textsAt);
        if (!printed)
            return {};
        output = read.files;
        done = tr("Printed both sides of each guest, in one job: %n.", nullptr, count);
        if (!printed->isEmpty()) {
            RememberFolder(*printed);
            done += u' ' + tr("PDF written: %1").arg(ShownPath(*printed));
        }
    } else {
        // Both scans before any question, as Save as PDF reads them.
        const PageGround ground = BothScans(StartDir);
        if (what == ManyOutput::PdfOne) {
            FileRequest request;
            request.save = true;
            request.filter = tr("PDF files (*.pdf)") + QStringLiteral("|*.PDF");
            request.fileName = offered + QStringLiteral(".pdf");
            request.defaultSuffix = QStringLiteral("pdf");
            request.confirmOverwrite = true;
            const std::optional<QString> chosen = ui_.ChooseFile(parent, request);
            if (!chosen)
                return {};
            RememberFolder(*chosen);
            WriteFormsPdf(tile, ground, count, textsAt, *chosen);
            output = read.files;
            done = tr("PDF written: %1 (guests: %n).", nullptr, count).arg(ShownPath(*chosen));
        } else {
            const std::optional<QString> folder = ui_.ChooseFolder(parent, tr("Save the PDFs into"), LastFolder);
            if (!folder)
                return {};
            LastFolder = *folder;
            QStringList failed;
            for (int i = 0; i < count; ++i) {
                // Named as Save as PDF offers a named declaration: its file's name.
                const QString path =
                    QDir(*folder).filePath(QFileInfo(read.files[i]).completeBaseName() + QStringLiteral(".pdf"));
                if (QFileInfo(path).exists() && !ui_.AskOverwrite(parent, path))
                    continue;
                try {
                    WriteFormsPdf(tile, ground, 1, [&](int) { return read.texts[std::size_t(i)]; }, path);
                    output << read.files[i];
                } catch (const Exception& e) {
                    failed << e.Message();
                }
            }
            done = tr("PDFs written: %1 in %2.").arg(output.size()).arg(ShownPath(*folder));
            if (!failed.isEmpty())
                done += u' ' + failed.join(u' ');
        }
    }
    QList<std::pair<QString, GuestEntry>> entries;
    for (int i = 0; i < count; ++i)
        if (output.contains(read.files[i]))
            entries.append({read.files[i], EntryOf(read.texts[std::size_t(i)])});
    if (Journal1)
        Journal1->RecordWritten(entries, {}, JournalEvent::Output);
    done += gone;
    StatusBar1->showMessage(done, kWrittenNoteMs);
    return done;
}
