/*
 * Reads XML one token at a time through a single gate, Next(), which the other reading methods use
 * too, so its checks hold inside skipped elements as well. An error raised there makes atEnd()
 * true, which ends their loops.
 */
#include "import/SheetXml.h"

#include <QCoreApplication>

QXmlStreamReader::TokenType SheetXml::Next() {
    const QXmlStreamReader::TokenType token = xml_.readNext();
    // The DTD comes before the root element, so no entity of it has been expanded yet.
    if (token == QXmlStreamReader::DTD) {
        xml_.raiseError(
            QCoreApplication::translate("Spreadsheets", "it declares a DTD, which spreadsheets never write"));
        return QXmlStreamReader::Invalid;
    }
    if (token == QXmlStreamReader::StartElement && ++depth_ > kMaxDepth) {
        xml_.raiseError(QCoreApplication::translate("Spreadsheets", "elements nested more than %1 deep").arg(kMaxDepth));
        return QXmlStreamReader::Invalid;
    }
    if (token == QXmlStreamReader::EndElement)
        --depth_;
    return token;
}

// For x, a child holding y, then z, the result is "xyz" with `children` and "xz" without. After an
// error it is only the text read so far.
QString SheetXml::ElementText(bool children) {
    QString text;
    for (int depth = 1; depth > 0 && !xml_.atEnd();) {
        switch (Next()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth == 1 || children)
                text += xml_.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// The end element is consumed too, so a caller counting depth itself has to take one off
// afterwards.
void SheetXml::Skip() {
    for (int depth = 1; depth > 0 && !xml_.atEnd();) {
        const QXmlStreamReader::TokenType token = Next();
        depth += token == QXmlStreamReader::StartElement ? 1 : token == QXmlStreamReader::EndElement ? -1 : 0;
    }
}

QString SheetXml::Error(const QString& member) const {
    return QCoreApplication::translate("Spreadsheets", "%1 is damaged: %2 (line %3)")
        .arg(member, xml_.errorString())
        .arg(xml_.lineNumber());
}
