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
[[nodiscard]] int RunRender(const RenderOptions& options, const std::function<void(const QString&)>& report,
                            int threads = 0);

// A declaration file read whole; throws with the cause, worded for a line after the name.
[[nodiscard]] Declaration ReadDeclarationFile(const QString& path);

// The --csv rows as declarations (none without --csv), the host's boxes from --host. A bad
// row goes to `report` and sets `someFailed`; nothing at all, after a line to `say`, when the
// CSV or the host file cannot be used.
[[nodiscard]] std::optional<std::vector<Guest>> ReadGuestsFile(const RenderOptions& o,
                                                               const std::function<void(const QString&)>& say,
                                                               const std::function<void(const QString&)>& report,
                                                               bool& someFailed);

// NAME for FILE: its file name without a final ".brg".
[[nodiscard]] QString DeclarationName(const QString& file);

// --list-fields: one line a field, "key  boxes  printed label", marks with their words.
[[nodiscard]] QString FieldList();
