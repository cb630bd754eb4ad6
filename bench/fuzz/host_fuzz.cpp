// The kept host details: any bytes in the host file are refused, or give the host's boxes
// as the file has them and nothing else, and filling them into a form changes no other box.
#include "CheckFixtures.h"
#include "Errors.h"
#include "cells/Layout.h"
#include "declfile/HostDetails.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// The host's half as the paper has it: the place of stay and the receiving side (the
// back's boxes 1-500) and the tear-off copy of the address (the front's boxes 572-723).
bool PrintedAsHosts(int sheet, int box) { return sheet == 2 ? box <= 500 : box >= 572 && box <= 723; }

void Check(bool ok) {
    if (!ok)
        std::abort();
}

std::optional<Declaration> Read(const QString& path) {
    try {
        return ReadHostDetails(path);
    } catch (const EReadError&) {
    } catch (const EInOutError&) {
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader takes a path; a folder of its own, once, and the file written afresh.
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("host.brg"));
    static const Declaration guest = ValidDeclaration();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(path);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
    }
    const std::optional<Declaration> host = Read(path);

    // What the whole file reads as, for the host's boxes to be compared with.
    std::optional<Declaration> whole;
    try {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        whole = ReadDeclaration(buffer);
    } catch (const EReadError&) {
    }
    Check(host.has_value() == whole.has_value());
    if (!host)
        return 0;

    const Declaration filled = WithHostsPart(guest, *host);
    for (int sheet : {1, 2})
        for (int box = 1; box <= CellCount(sheet); ++box) {
            const QString& kept = host->Text(sheet, box);
            const bool hosts = PrintedAsHosts(sheet, box);
            Check(hosts ? kept == whole->Text(sheet, box) : kept.isEmpty());
            Check(filled.Text(sheet, box) == (hosts ? kept : guest.Text(sheet, box)));
        }
    return 0;
}
