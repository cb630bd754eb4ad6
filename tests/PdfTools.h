#pragma once
// poppler-utils for the tests that read what a PDF or a print to a file holds.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Runs a poppler tool and returns what it printed; a failure fails the test.
inline QString Poppler(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " " << args.join(' ').toStdString()
                      << " failed (poppler-utils installed?): " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PageCount(const QString& pdf) {
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(Poppler("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text layer of one page (1-based).
inline QString TextOfPage(const QString& pdf, int page) {
    return Poppler("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-enc", "UTF-8", pdf, "-"});
}
