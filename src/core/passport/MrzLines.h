#pragma once
// From text as readers, users and OCR give it to the zone's lines at their full widths: the
// shapes the text could be, most likely first, for the check digits to decide between.
#include "passport/Mrz.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct MrzLayoutGuess {
    MrzFormat format = MrzFormat::None;
    QByteArray zone; // the lines one after another, each its format's full width
};

struct MrzLayoutGuesses {
    std::vector<MrzLayoutGuess> guesses; // never more than kMrzMaxGuesses
    QString error;                       // when there is none: why
};

inline constexpr int kMrzMaxGuesses = 64;
// Fillers a line may have too many or too few at its end.
inline constexpr int kMrzLineSlack = 3;

[[nodiscard]] MrzLayoutGuesses GuessMrzLayouts(QStringView text);
[[nodiscard]] int MrzLineWidth(MrzFormat format);
[[nodiscard]] int MrzLineCount(MrzFormat format);
