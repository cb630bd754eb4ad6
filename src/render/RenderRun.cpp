#include "RenderRun.h"
#include "PassportRun.h"

#include "Errors.h"
#include "assets/Fonts.h"
#include "cells/Fields.h"
#include "declfile/BrgFormat.h"
#include "declfile/HostDetails.h"
#include "files/FileErrors.h"
#include "files/RegularFile.h"
#include "files/SafeSave.h"
#include "import/ColumnTitles.h"
#include "import/FieldValues.h"
#include "import/GuestChecks.h"
#include "import/GuestsCsv.h"
#include "journal/Journal.h"
#include "output/FormCanvas.h"
#include "output/Pages.h"
#include "Printing.h"
#include "check/Check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QPrinterInfo>
#include <QThread>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Where each declaration's output goes, or why it cannot go anywhere.
struct Job {
    QString input; // a file, or "FILE.csv:LINE" for a row
    QString name;
    QString pdf;
    QString refused; // set when the job is not to be done
    const Guest* guest = nullptr; // a list's row, its declaration made by the worker; else a file
};

std::vector<Job> PlanJobs(const RenderOptions& o, const std::vector<Guest>& guests) {
    std::vector<Job> jobs;
    QHash<QString, QString> byName; // NAME -> the input that claimed it
    const bool pdfFolder = o.inputs.size() > 1 || !o.csv.isEmpty();
    std::vector<Job> planned;
    planned.reserve(std::size_t(o.inputs.size()) + guests.size());
    jobs.reserve(planned.capacity());
    for (const QString& input : o.Declarations())
        planned.push_back({input, DeclarationName(input), {}, {}, {}});
    for (const Guest& guest : guests)
        planned.push_back({guest.source.isEmpty() ? QStringLiteral("%1:%2").arg(o.csv).arg(guest.line) : guest.source,
                           guest.name, {}, {}, &guest});
    for (Job& job : planned) {
        const QString& input = job.input;
        if (!o.pdfOut.isEmpty())
            job.pdf = pdfFolder ? QDir(o.pdfOut).filePath(job.name + QStringLiteral(".pdf")) : o.pdfOut;
        // Two inputs of one name would write the same files; the second would silently
        // replace the first's.
        if (const auto it = byName.constFind(job.name); it != byName.constEnd())
            job.refused = QCoreApplication::translate(
                              "RenderRun", "has the same name as %1, so its output would replace that one's")
                              .arg(Shown(*it));
        else
            byName.insert(job.name, input);
        if (!job.pdf.isEmpty() &&
            QFileInfo(job.pdf).absoluteFilePath() == QFileInfo(input).absoluteFilePath())
            job.refused =
                QCoreApplication::translate("RenderRun", "is also the --pdf target; it would be overwritten");
        if (!o.brgDir.isEmpty() && !job.guest &&
            QFileInfo(QDir(o.brgDir).filePath(job.name + QStringLiteral(".brg"))).absoluteFilePath() ==
                QFileInfo(input).absoluteFilePath())
            job.refused =
                QCoreApplication::translate("RenderRun", "is also the --brg target; it would be overwritten");
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// Whether `dir` is a folder or can be made as one: its nearest existing ancestor is a
// folder we may write in. The folder itself is made only when a file goes into it.
QString CanMakeFolder(const QString& dir, const char* option) {
    QFileInfo at(QFileInfo(dir).absoluteFilePath());
    if (at.isDir())
        return {};
    while (!at.exists() && !at.isSymLink() && !at.isRoot())
        at = QFileInfo(at.absolutePath());
    if (at.isDir() && at.isWritable())
        return {};
    return QCoreApplication::translate("RenderRun", "%1: cannot make the %2 folder")
        .arg(Shown(dir), QString::fromLatin1(option));
}

// Makes the output folders on the first file written into each: a run that writes nothing
// leaves no empty folder behind.
class Folders {
public:
    void Make(const QString& dir) {
        const std::lock_guard lock(lock_);
        if (made_.contains(dir))
            return;
        if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir))
            throw EInOutError(QCoreApplication::translate("RenderRun", "%1: cannot make the folder").arg(Shown(dir)), EACCES);
        made_.insert(dir);
    }

private:
    std::mutex lock_;
    QSet<QString> made_;
};

QString WriteBrg(const Declaration& texts, const QString& dir, const QString& name) {
    const QString path = QDir(dir).filePath(name + QStringLiteral(".brg"));
    try {
        SaveTextFile(path, EncodeDeclaration(texts));
    } catch (const EInOutError& e) {
        throw EInOutError(Shown(path) + QStringLiteral(": ") + e.Message(), e.ErrorCode());
    }
    return path;
}

// The declarations written, as saves; a journal that cannot take them costs the run nothing
// but a line.
void EnterInJournal(const QString& journalPath, const QList<std::pair<QString, GuestEntry>>& written,
                    const JournalSource& source, const std::function<void(const QString&)>& say) {
    if (journalPath.isEmpty() || written.isEmpty())
        return;
    Journal journal(journalPath);
    const auto warn = [&](const QString& why) {
        say(QCoreApplication::translate("RenderRun", "the guest journal was not written: %1").arg(why));
    };
    if (!journal.SetAside().isEmpty())
        say(QCoreApplication::translate("RenderRun", "the guest journal was damaged; it is kept as %1")
                .arg(Shown(journal.SetAside())));
    try {
        journal.RecordMany(written, JournalEvent::Saved, QDateTime::currentDateTime(), source);
    } catch (const EJournal& e) {
        warn(e.Message());
    }
}

// A count in words: "%n form(s)" is "1 form", "2 forms" in English (which has no
// translation file of its own), and takes Russian's three forms from the translation.
QString Counted(const char* text, int n) {
    return QCoreApplication::translate("RenderRun", text, nullptr, n).replace(QStringLiteral("(s)"), n == 1 ? "" : "s");
}

// "3 forms written to forms/, bitmaps/; 1 row had problems": what a run did, in one line.
QString Summary(const RenderOptions& o, int written, int badRows, int failedFiles, const ListReadiness& readiness) {
    QStringList places;
    for (const QString& dir : {o.brgDir, o.bitmapsDir, o.pdfOut})
        if (!dir.isEmpty())
            places << Shown(dir);
    if (o.print)
        places << (o.printer.isEmpty() ? QCoreApplication::translate("RenderRun", "the default printer")
                                        : QCoreApplication::translate("RenderRun", "printer %1").arg(o.printer));
    QString line = Counted(QT_TRANSLATE_N_NOOP("RenderRun", "%n form(s) written to %1"), written)
                       .arg(places.join(QStringLiteral(", ")));
    if (!o.csv.isEmpty())
        line += QStringLiteral("; ") +
                Counted(QT_TRANSLATE_N_NOOP("RenderRun", "%n row(s) of %1 had problems"), badRows).arg(Shown(o.csv));
    if (o.passport && badRows > 0)
        line += QStringLiteral("; ") + Counted(QT_TRANSLATE_N_NOOP("RenderRun", "%n passport(s) not read"), badRows);
    if (failedFiles > 0)
        line += QStringLiteral("; ") + Counted(QT_TRANSLATE_N_NOOP("RenderRun", "%n file(s) failed"), failedFiles);
    // What the guests' forms still lack, before anyone takes them to the office.
    if (readiness.forms > 0)
        line += QStringLiteral("; ") +
                ReadinessText(readiness, true,
                              QCoreApplication::translate("RenderRun", "give them with --set KEY=VALUE, "
                                                                       "or see each form's with --check"));
    return QStringLiteral("brg-render: ") + line;
}

} // namespace

std::optional<Declaration> GuestsHost(const RenderOptions& o, const std::function<void(const QString&)>& say) {
    if (!o.host.isEmpty()) {
        try {
            return ReadHostsPartOf(o.host);
        } catch (const Exception& e) {
            say(Shown(o.host) + QStringLiteral(": ") + e.Message());
            return std::nullopt;
        }
    }
    // What a new form in the window starts from, in the window's data folder (organisation
    // and application both "brg-form"), not brg-render's; one that cannot be read costs a line.
    const QString keptPath = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/brg-form/brg-form/host.brg");
    try {
        if (const std::optional<Declaration> kept = ReadHostDetails(keptPath))
            return HostsPart(*kept);
    } catch (const Exception& e) {
        say(QCoreApplication::translate("RenderRun", "the kept host details were not read: %1").arg(e.Message()));
    }
    return Declaration();
}

// The list's guests; what is wrong with a row is reported and the row left out. Nothing when
// the file or its header cannot be used, which has been reported.
std::optional<GuestsImport> ReadGuestsFile(const RenderOptions& o, const std::function<void(const QString&)>& say,
                                           const std::function<void(const QString&)>& report, bool& someFailed,
                                           int* rowsWithErrors) {
    if (o.passport) {
        std::optional<GuestsImport> in = ReadPassportFiles(o, QDate::currentDate(), say, report, someFailed, rowsWithErrors);
        if (in)
            in->group = o.group;
        return in;
    }
    if (o.csv.isEmpty())
        return GuestsImport{};
    const std::optional<Declaration> host = GuestsHost(o, say);
    if (!host)
        return std::nullopt;
    QByteArray bytes;
    try {
        QFile file(o.csv);
        OpenRegularFile(file);
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw EInOutError(file.errorString(), EIO);
    } catch (const Exception& e) {
        say(Shown(o.csv) + QStringLiteral(": ") + e.Message());
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        say(Shown(o.csv) + QStringLiteral(": ") + ListTooLarge());
        return std::nullopt;
    }
    GuestsImport in = ReadGuests(bytes, *host);
    in.group = o.group;
    if (!in.note.isEmpty())
        say(Shown(o.csv) + QStringLiteral(": ") + in.note);
    for (const CsvProblem& problem : in.problems)
        report(problem.Text(Shown(o.csv)));
    if (in.unusable)
        return std::nullopt;
    someFailed = in.rowsWithErrors > 0;
    if (rowsWithErrors)
        *rowsWithErrors = in.rowsWithErrors;
    return in;
}

Declaration ReadDeclarationFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        throw EInOutError(QCoreApplication::translate("RenderRun", "is a folder, not a declaration file"),
                          EISDIR);
    // A FIFO would hold the whole batch until something writes to it, and a device may
    // never end; the window refuses both too.
    if (info.exists() && !info.isFile())
        throw EInOutError(QCoreApplication::translate("RenderRun", "is not a regular file (a FIFO or a device)"),
                          EACCES);
    QFile file(path);
    try {
        OpenRegularFile(file);
    } catch (const EInOutError& e) {
        throw EInOutError(QCoreApplication::translate("RenderRun", "cannot be opened: %1")
                              .arg(SystemErrorText(e.ErrorCode())),
                          e.ErrorCode());
    }
    try {
        return ReadDeclaration(file);
    } catch (const ENotDeclaration& e) {
        throw EReadError(e.Message());
    } catch (const EReadError&) {
        // The reader refuses only a line too long for any cell.
        throw EReadError(
            QCoreApplication::translate("RenderRun", "not a declaration file: a line is longer than %1 MiB")
                .arg(BrgLineReader::kMaxLineBytes >> 20));
    } catch (const EInOutError& e) {
        throw EInOutError(QCoreApplication::translate("RenderRun", "reading failed: %1").arg(e.Message()),
                          e.ErrorCode());
    }
}

QString FieldList() {
    QString out;
    for (const Field& field : Fields()) {
        QString title = ColumnTitle(field);
        if (field.kind == FieldKind::Mark) {
            QStringList words;
            for (const FieldRun& run : field.Runs())
                words << MarkWord(run);
            title += QStringLiteral(" (") + words.join(QStringLiteral(", ")) + u')';
        } else if (field.kind == FieldKind::Date) {
            title += u' ' + QCoreApplication::translate("RenderRun", "(DD.MM.YYYY)");
        }
        out += QStringLiteral("%1 %2  %3\n").arg(field.Key(), -22).arg(field.BoxCount(), 3).arg(title);
    }
    return out;
}

QString DeclarationName(const QString& file) {
    QString name = QFileInfo(file).fileName();
    if (name.endsWith(QStringLiteral(".brg"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

int RunRender(const RenderOptions& o, const std::function<void(const QString&)>& report, int threads,
              const std::function<void(const QString&)>& summary) {
    const auto say = [&](const QString& line) { report(QStringLiteral("brg-render: ") + line); };

    // What every file needs is checked once, before any file is touched.
    if (!o.bitmapsDir.isEmpty())
        if (QString error = CanMakeFolder(o.bitmapsDir, "--bitmaps"); !error.isEmpty()) {
            say(error);
            return kNothingDone;
        }
    if (!o.pdfOut.isEmpty() && o.inputs.size() > 1)
        if (QString error = CanMakeFolder(o.pdfOut, "--pdf"); !error.isEmpty()) {
            say(error);
            return kNothingDone;
        }
    if (o.print && !o.printer.isEmpty() && QPrinterInfo::printerInfo(o.printer).isNull()) {
        say(QCoreApplication::translate("RenderRun", "%1: no such printer").arg(o.printer));
        return kNothingDone;
    }
    if (o.print && o.printer.isEmpty() && QPrinterInfo::defaultPrinter().isNull()) {
        say(QCoreApplication::translate("RenderRun", "no default printer; name one after --print"));
        return kNothingDone;
    }
    if (!o.brgDir.isEmpty())
        if (QString error = CanMakeFolder(o.brgDir, "--brg"); !error.isEmpty()) {
            say(error);
            return kNothingDone;
        }
    if (!o.pdfOut.isEmpty() && !o.csv.isEmpty())
        if (QString error = CanMakeFolder(o.pdfOut, "--pdf"); !error.isEmpty()) {
            say(error);
            return kNothingDone;
        }
    const bool draws = !o.bitmapsDir.isEmpty() || !o.pdfOut.isEmpty() || o.print;
    PageGround ground;
    try {
        if (draws)
            ground = o.lettersOnly ? WhiteGround(PrintOptions{true, o.offsetMm})
                                   : ScanGround(o.scansDir.isEmpty() ? QDir::currentPath() : o.scansDir);
    } catch (const Exception& e) {
        say(e.Message());
        return kNothingDone;
    }
    bool rowsFailed = false;
    int badRows = 0;
    const std::optional<GuestsImport> guests = ReadGuestsFile(o, say, report, rowsFailed, &badRows);
    if (!guests)
        return kNothingDone;
    Folders folders;
    std::atomic<int> written{0};
    std::atomic<int> failedFiles{0};
    const bool pdfFolder = o.inputs.size() > 1 || !o.csv.isEmpty();

    // The font is registered and the layout built here, before any worker draws.
    const QFont font = draws ? CellFont() : QFont();
    const std::vector<Job> jobs = PlanJobs(o, guests->guests);
    std::mutex reportLock;
    std::atomic<bool> failed{rowsFailed};
    const auto fail = [&](const Job& job, const QString& cause) {
        failed = true;
        if (!job.guest)
            ++failedFiles;
        const std::lock_guard lock(reportLock);
        say(Shown(job.input) + QStringLiteral(": ") + cause);
    };

    QList<std::pair<QString, GuestEntry>> entered; // under reportLock
    ListReadiness readiness;                        // under reportLock
    const QDate today = QDate::currentDate();
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // Only .brg files to write: nothing is drawn, so no tile or canvas is made.
        std::optional<LetterTile> tile;
        std::optional<FormCanvas> canvas;
        if (draws) {
            tile.emplace(PrepareLetterTile(font));
            canvas.emplace(ground);
        }
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            if (!job.refused.isEmpty()) {
                fail(job, job.refused);
                continue;
            }
            try {
                const Declaration texts = job.guest ? guests->Texts(*job.guest) : ReadDeclarationFile(job.input);
                const std::vector<Problem> problems = job.guest ? CheckDeclaration(texts, today) : std::vector<Problem>();
                if (!o.brgDir.isEmpty()) {
                    folders.Make(o.brgDir);
                    const QString path = WriteBrg(texts, o.brgDir, job.name);
                    if (!o.journalPath.isEmpty()) {
                        std::pair<QString, GuestEntry> entry{QFileInfo(path).canonicalFilePath(), EntryOf(texts)};
                        if (job.guest)
                            entry.second.arrival = job.guest->arrival;
                        const std::lock_guard lock(reportLock);
                        entered.append(std::move(entry));
                    }
                }
                if (draws) {
                    const FilledForm& form = canvas->Fill(*tile, texts);
                    if (!o.bitmapsDir.isEmpty()) {
                        folders.Make(o.bitmapsDir);
                        WriteSheetBitmaps(form, o.bitmapsDir, job.name);
                    }
                    if (!job.pdf.isEmpty()) {
                        if (pdfFolder)
                            folders.Make(o.pdfOut);
                        WritePdf(form, {texts, 1, ground.offset}, job.pdf, job.name, QStringLiteral("brg-render"));
                    }
                    if (o.print)
                        PrintForm(form, o.printer, job.name);
                }
                ++written;
                if (job.guest) {
                    const std::lock_guard lock(reportLock);
                    Tally(readiness, texts, problems);
                }
            } catch (const Exception& e) {
                fail(job, e.Message());
            } catch (const std::bad_alloc&) {
                fail(job, QCoreApplication::translate("RenderRun", "out of memory"));
            }
        }
    };

    // Print jobs are sent from this thread, in the order given.
    std::size_t count =
        o.print ? 1 : std::size_t(threads > 0 ? threads : std::max(1, QThread::idealThreadCount()));
    count = std::min(count, jobs.size());
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < count; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& w : workers)
        w.join();
    // A list's rows are one import, which the journal can show or remove together.
    EnterInJournal(o.journalPath, entered,
                   o.csv.isEmpty() ? JournalSource{} : JournalSource::NewBatch(QFileInfo(o.csv).fileName()), say);
    if (summary)
        summary(Summary(o, written, badRows, failedFiles, readiness));
    return failed ? kSomeFailed : kAllDone;
}
