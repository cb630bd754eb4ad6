#include "render/RenderRun.h"

#include "Errors.h"
#include "assets/Fonts.h"
#include "declfile/BrgFormat.h"
#include "output/FormCanvas.h"
#include "output/Pages.h"
#include "render/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPrinterInfo>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

Declaration ReadDeclarationFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        throw EInOutError(QCoreApplication::translate("RenderRun", "is a folder, not a declaration file"),
                          EISDIR);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(
            QCoreApplication::translate("RenderRun", "cannot be opened: %1").arg(file.errorString()), EIO);
    try {
        return ReadDeclaration(file);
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

// Where each declaration's output goes, or why it cannot go anywhere.
struct Job {
    QString input;
    QString name;
    QString pdf;
    QString refused; // set when the job is not to be done
};

std::vector<Job> PlanJobs(const RenderOptions& o) {
    std::vector<Job> jobs;
    QHash<QString, QString> byName; // NAME -> the input that claimed it
    const bool pdfFolder = o.inputs.size() > 1;
    for (const QString& input : o.inputs) {
        Job job{input, DeclarationName(input), {}, {}};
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
        jobs.push_back(job);
    }
    return jobs;
}

QString MakeFolder(const QString& dir, const char* option) {
    if (QFileInfo(dir).isDir() || QDir().mkpath(dir))
        return {};
    return QCoreApplication::translate("RenderRun", "%1: cannot make the %2 folder")
        .arg(Shown(dir), QString::fromLatin1(option));
}

} // namespace

QString DeclarationName(const QString& file) {
    QString name = QFileInfo(file).fileName();
    if (name.endsWith(QStringLiteral(".brg"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

int RunRender(const RenderOptions& o, const std::function<void(const QString&)>& report, int threads) {
    const auto say = [&](const QString& line) { report(QStringLiteral("brg-render: ") + line); };

    // What every file needs is checked once, before any file is touched.
    if (!o.bitmapsDir.isEmpty())
        if (QString error = MakeFolder(o.bitmapsDir, "--bitmaps"); !error.isEmpty()) {
            say(error);
            return kNothingDone;
        }
    if (!o.pdfOut.isEmpty() && o.inputs.size() > 1)
        if (QString error = MakeFolder(o.pdfOut, "--pdf"); !error.isEmpty()) {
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
    PageGround ground;
    try {
        ground = o.lettersOnly ? WhiteGround(PrintOptions{true, o.offsetMm})
                               : ScanGround(o.scansDir.isEmpty() ? QDir::currentPath() : o.scansDir);
    } catch (const Exception& e) {
        say(e.Message());
        return kNothingDone;
    }

    // The font is registered and the layout built here, before any worker draws.
    const QFont font = CellFont();
    const std::vector<Job> jobs = PlanJobs(o);
    std::mutex reportLock;
    std::atomic<bool> failed{false};
    const auto fail = [&](const Job& job, const QString& cause) {
        failed = true;
        const std::lock_guard lock(reportLock);
        say(Shown(job.input) + QStringLiteral(": ") + cause);
    };

    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        LetterTile tile = PrepareLetterTile(font);
        FormCanvas canvas(ground);
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            if (!job.refused.isEmpty()) {
                fail(job, job.refused);
                continue;
            }
            try {
                const Declaration texts = ReadDeclarationFile(job.input);
                const FilledForm& form = canvas.Fill(tile, texts);
                if (!o.bitmapsDir.isEmpty())
                    WriteSheetBitmaps(form, o.bitmapsDir, job.name);
                if (!job.pdf.isEmpty())
                    WritePdf(form, {texts, 1, ground.offset}, job.pdf, job.name, QStringLiteral("brg-render"));
                if (o.print)
                    PrintForm(form, o.printer, job.name);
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
    return failed ? kSomeFailed : kAllDone;
}
