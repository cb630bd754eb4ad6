#pragma once
// brg-render --passport: each FILE a passport (its zone's text or a scan), a guest each.
#include "RenderOptions.h"
#include "import/GuestsCsv.h"

#include <QDate>
#include <functional>

// The passports' guests, the host's boxes from --host. A passport whose zone is not read, or
// a value its field refuses, gets a line to `report` naming the file and the field; a
// passport not read sets `someFailed` and counts in `unread`. Nothing, after a line to
// `say`, when the host file cannot be used.
[[nodiscard]] std::optional<GuestsImport> ReadPassportFiles(const RenderOptions& o, QDate today,
                                                            const std::function<void(const QString&)>& say,
                                                            const std::function<void(const QString&)>& report,
                                                            bool& someFailed, int* unread = nullptr);

// Without an output: each passport's fields to `out`, KEY=VALUE a line, a line "[FILE]"
// before each when there are several and an empty line between them. Returns the exit status.
[[nodiscard]] int PrintPassportFields(const RenderOptions& o, QDate today, const std::function<void(const QString&)>& out,
                                      const std::function<void(const QString&)>& report);
