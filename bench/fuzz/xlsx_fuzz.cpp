// The .xlsx reader: see SheetFuzz.h for the input's shape and the properties.
#include "SheetFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return sheetfuzz::Run(
        data, size,
        [](const QByteArray& xml) {
            const QString styles = QStringLiteral("<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>");
            return fixtures::XlsxWithSheet(xml, {QStringLiteral("surname"), QStringLiteral("id_number")}, styles,
                                           xml.size() % 2 == 1, true);
        },
        [](const QByteArray& file, const SheetLimits& limits) { return RowsOfXlsx(file, limits); });
}
