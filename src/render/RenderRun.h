#pragma once
// One brg-render run over a batch of declarations: each file read, drawn and sent where the
// options say, on as many threads as there are cores; a file that fails is reported and
// the rest are still done.
#include "declfile/Declaration.h"
#include "RenderOptions.h"

#include <functional>

enum RenderExit { kAllDone = 0, kSomeFailed = 1, kNothingDone = 2 };

// `report` gets one line a failure, without a line end; it is called from one thread at a
// time. Needs a QGuiApplication. `threads` 0 means one a core.
[[nodiscard]] int RunRender(const RenderOptions& options, const std::function<void(const QString&)>& report,
                            int threads = 0);

// A declaration file read whole; throws with the cause, worded for a line after the name.
[[nodiscard]] Declaration ReadDeclarationFile(const QString& path);

// NAME for FILE: its file name without a final ".brg".
[[nodiscard]] QString DeclarationName(const QString& file);

// --list-fields: one line a field, "key  boxes  printed label", marks with their words.
[[nodiscard]] QString FieldList();
