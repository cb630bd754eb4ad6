#pragma once
// The form's own page in the print dialog: letters only, for paper forms already printed,
// and how far to move the letters to suit the printer. The choice is kept between runs.
#include "output/PrintOptions.h"

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;

class PrintOptionsPage : public QWidget {
    Q_OBJECT
  public:
    explicit PrintOptionsPage(const PrintOptions& options, QWidget* parent = nullptr);
    [[nodiscard]] PrintOptions Options() const;

    QCheckBox* LettersOnly = nullptr;
    QDoubleSpinBox* OffsetX = nullptr;
    QDoubleSpinBox* OffsetY = nullptr;
};

// The largest offset either way, as brg-render's --offset allows.
constexpr double kMaxOffsetMm = 100.0;

// The options last confirmed in a print dialog, or the defaults (the scans, no offset).
[[nodiscard]] PrintOptions LoadPrintOptions();
void StorePrintOptions(const PrintOptions& options);
