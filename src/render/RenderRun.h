#pragma once
// One brg-render run over a batch of declarations: each file read, drawn and sent where the
// options say, on as many threads as there are cores; a file that fails is reported and
// the rest are still done.
#include "declfile/Declaration.h"
#include "RenderOptions.h"

#include "import/GuestsCsv.h"

#include <functional>
#include <optional>
#include <vector>

enum RenderExit { kAllDone = 0, kSomeFailed = 1, kNothingDone = 2 };

// `report` gets one line a failure, without a line end; it is called from one thread at a
// time. Needs a QGuiApplication. `threads` 0 means one a core.
// `summary` gets the run's last line: how many forms went where, and how many rows had
// problems.
[[nodiscard]] int RunRender(const RenderOptions& options, const std::function<void(const QString&)>& report,
                            int threads = 0, const std::function<void(const QString&)>& summary = {});

// A declaration file read whole; throws with the cause, worded for a line after the name.
[[nodiscard]] Declaration ReadDeclarationFile(const QString& path);

// The --guests rows (none without it), the host's boxes from GuestsHost, the --set values in; each guest's declaration
// is made when it is needed (GuestsImport::Texts). Each problem and warning goes to `report`,
// a row left out sets `someFailed` and counts in `rowsWithErrors`; nothing at all, after a
// line to `say`, when the list or the host file cannot be used.
[[nodiscard]] std::optional<GuestsImport> ReadGuestsFile(const RenderOptions& o,
                                                         const std::function<void(const QString&)>& say,
                                                         const std::function<void(const QString&)>& report,
                                                         bool& someFailed, int* rowsWithErrors = nullptr);

// The host's part of the guests' forms: --host's, else the host details brg-form keeps (an
// empty part when none are kept); nothing, after a line to `say`, when --host cannot be read.
[[nodiscard]] std::optional<Declaration> GuestsHost(const RenderOptions& o, const std::function<void(const QString&)>& say);

// NAME for FILE: its file name without a final ".brg".
[[nodiscard]] QString DeclarationName(const QString& file);

// --list-fields: one line a field, "key  boxes  title", marks with their words, in the
// interface language.
[[nodiscard]] QString FieldList();
