#pragma once
// brg-render --check: each declaration checked as the migration office would check it.
#include "RenderOptions.h"

#include <QDate>
#include <functional>

// One line a problem to `out` ("FILE: error: list_1 105-112 LABEL: message"), in the order
// of the files and, within one, of the form; a file that cannot be read gets one line to
// `report`. Returns 0 when no file has an error, 1 when one has or cannot be read, 2 when
// none could be read.
[[nodiscard]] int RunCheck(const RenderOptions& options, const std::function<void(const QString&)>& out,
                           const std::function<void(const QString&)>& report, QDate today);
