#pragma once
// A spreadsheet member's XML as QXmlStreamReader reads it, within what a spreadsheet can be:
// no DTD (spreadsheets never write one, and its entities would expand without bound: Qt's
// limit is per entity, not per document) and no nesting past kMaxDepth (the reader keeps
// every open element, so depth is memory).
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

class SheetXml {
public:
    // Far above the dozen levels a real sheet has.
    static constexpr int kMaxDepth = 256;

    explicit SheetXml(const QByteArray& bytes) : xml_(bytes) {}

    // The next token; a DTD or an element past kMaxDepth stops the reading with an error.
    QXmlStreamReader::TokenType Next();
    // From a start element to its end: the text inside, that of child elements too when
    // `children`.
    [[nodiscard]] QString ElementText(bool children);
    // From a start element to its end.
    void Skip();

    [[nodiscard]] const QXmlStreamReader* operator->() const { return &xml_; }
    // "MEMBER is damaged: why (line N)".
    [[nodiscard]] QString Error(const QString& member) const;

private:
    QXmlStreamReader xml_;
    int depth_ = 0;
};
