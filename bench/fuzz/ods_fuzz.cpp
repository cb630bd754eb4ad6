// The .ods reader: see SheetFuzz.h for the input's shape and the properties.
#include "SheetFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return sheetfuzz::Run(
        data, size, [](const QByteArray& xml) { return fixtures::Zip({{QStringLiteral("content.xml"), xml}}, 1); },
        [](const QByteArray& file, const SheetLimits& limits) { return RowsOfOds(file, limits); });
}
