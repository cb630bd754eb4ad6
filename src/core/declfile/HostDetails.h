#pragma once
// The host's half of a declaration, the place of stay and the receiving side with the
// tear-off boxes that copy them: the same from guest to guest, so it is kept once and
// filled into every new form.
#include "declfile/Declaration.h"

#include <QString>
#include <optional>

// `texts` with every box that is not the host's emptied.
[[nodiscard]] Declaration HostsPart(const Declaration& texts);
// `texts` with the host's boxes taken from `host` and the rest kept.
[[nodiscard]] Declaration WithHostsPart(const Declaration& texts, const Declaration& host);

// "host.brg" in the user's data folder (QStandardPaths' AppDataLocation).
[[nodiscard]] QString DefaultHostDetailsPath();
// Writes the host's part of `texts` as a whole .brg through the safe save, making the
// folder if needed. Throws EInOutError as Save as text does.
void SaveHostDetails(const Declaration& texts, const QString& path = DefaultHostDetailsPath());
// The kept host details, or nothing when none are kept. Throws EInOutError when the file
// is there but cannot be read, EReadError when it is not a declaration.
[[nodiscard]] std::optional<Declaration> ReadHostDetails(const QString& path = DefaultHostDetailsPath());
// Any declaration file's host part (brg-render --host). Throws as ReadHostDetails does,
// and EInOutError for a missing file.
[[nodiscard]] Declaration ReadHostsPartOf(const QString& path);
