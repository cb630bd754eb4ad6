#include "declfile/DeclFile.h"

#include "declfile/BrgFormat.h"

QByteArray EncodeDeclaration(const QStringList& texts) {
    QByteArray out;
    qsizetype size = 0;
    for (const QString& text : texts)
        size += text.size() + 2;
    out.reserve(size);
    for (const QString& text : texts) {
        out += EncodeCellText(text);
        out += kCrLf;
    }
    return out;
}

QString DeclarationFileName(const QString& chosen) {
    // Picking an existing declaration to overwrite must overwrite it, not write "x.brg.brg".
    if (chosen.endsWith(".brg", Qt::CaseInsensitive))
        return chosen;
    return chosen + ".brg";
}
