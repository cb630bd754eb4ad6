// The kept host details: any bytes in the host file are refused, or give the host's boxes
// as the file has them and nothing else, and filling them into a form changes no other box.
#include "CheckFixtures.h"
#include "Errors.h"
#include "cells/Fields.h"
#include "declfile/HostDetails.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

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
    for (const Field& f : Fields())
        for (int box : f.Boxes()) {
            const QString& kept = host->Text(f.sheet, box);
            Check(IsHostsBox(f.sheet, box) == f.IsHosts());
            Check(f.IsHosts() ? kept == whole->Text(f.sheet, box) : kept.isEmpty());
            Check(filled.Text(f.sheet, box) == (f.IsHosts() ? kept : guest.Text(f.sheet, box)));
        }
    return 0;
}
