/*
 * Picks the host's boxes out of a declaration by asking each field whether it is the host's, and
 * keeps them as a full-length declaration file with the other boxes empty. Saving and reading both
 * go through the same filter, so a guest's texts are neither written to the kept file nor taken
 * from a file that has them.
 */
#include "declfile/HostDetails.h"

#include "Errors.h"
#include "cells/Fields.h"
#include "declfile/BrgFormat.h"
#include "files/PrivateFolder.h"
#include "files/RegularFile.h"
#include "files/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

Declaration HostsPart(const Declaration& texts) { return WithHostsPart(Declaration{}, texts); }

Declaration WithHostsPart(const Declaration& texts, const Declaration& host) {
    Declaration out = texts;
    // The host's empty boxes are copied too, so they clear whatever `texts` had there.
    for (const Field& field : Fields())
        if (field.IsHosts())
            for (int box : field.Boxes())
                out.SetText(field.sheet, box, host.Text(field.sheet, box));
    return out;
}

QString DefaultHostDetailsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("host.brg"));
}

void SaveHostDetails(const Declaration& texts, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    // The host's passport, address and telephone: as private as the recovery copies.
    try {
        MakePrivateFolder(folder);
    } catch (const EInOutError& e) {
        // Thrown again to name the folder in the message; the original error code is carried
        // along.
        throw EInOutError(QCoreApplication::translate("HostDetails", "Cannot make the folder %1")
                              .arg(QDir::toNativeSeparators(folder)),
                          e.ErrorCode());
    }
    // The encoding runs before SaveTextFile is entered, so a text that cannot be kept throws with
    // the file untouched.
    SaveTextFile(path, EncodeDeclaration(HostsPart(texts)), kPrivateFileMode);
}

Declaration ReadHostsPartOf(const QString& path) {
    QFile file(path);
    OpenRegularFile(file);
    return HostsPart(ReadDeclaration(file));
}

std::optional<Declaration> ReadHostDetails(const QString& path) {
    // Having no kept file is an ordinary state, so it gives nothing instead of an error.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return ReadHostsPartOf(path);
}
