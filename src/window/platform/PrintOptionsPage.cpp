/*
 * Carries the print options between the settings file and the page's three controls.
 * LoadPrintOptions makes stored values usable, the constructor shows them, Options reads the
 * controls back, and StorePrintOptions writes what it is given. The page itself never touches the
 * settings, so a choice lasts only if the caller stores it.
 */
#include "platform/PrintOptionsPage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include "platform/Settings.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

namespace {

QDoubleSpinBox* OffsetBox(double value, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    // Range and decimals come before the value: the spin box's default range starts at 0 and would
    // turn -3.0 into 0. The value is rounded to one decimal, 2.54 to 2.5.
    box->setRange(-kMaxOffsetMm, kMaxOffsetMm);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(PrintOptionsPage::tr(" mm"));
    box->setValue(value);
    return box;
}

// A settings file edited by hand may hold anything; what is not a usable offset is none.
double OffsetFrom(const QVariant& value) {
    bool ok = false;
    const double mm = value.toDouble(&ok);
    // "nan" and "inf" can parse as numbers, and clamp would let a NaN through, hence the finite
    // test. "250" becomes 100.0, "abc" 0.0.
    return ok && std::isfinite(mm) ? std::clamp(mm, -kMaxOffsetMm, kMaxOffsetMm) : 0.0;
}

} // namespace

PrintOptionsPage::PrintOptionsPage(const PrintOptions& options, QWidget* parent) : QWidget(parent) {
    // The dialog names the page's tab after the title.
    setWindowTitle(tr("Form"));
    setObjectName(QStringLiteral("PrintOptionsPage"));
    LettersOnly = new QCheckBox(tr("Letters only (the form is already printed on the paper)"), this);
    LettersOnly->setChecked(options.lettersOnly);
    OffsetX = OffsetBox(options.offsetMm.x(), this);
    OffsetY = OffsetBox(options.offsetMm.y(), this);
    auto* form = new QFormLayout(this);
    form->addRow(LettersOnly);
    form->addRow(tr("Move the letters right by:"), OffsetX);
    form->addRow(tr("Move the letters down by:"), OffsetY);
    // The offset suits the letters to a printed form; with the scans there is nothing to suit.
    const auto follow = [this](bool lettersOnly) {
        OffsetX->setEnabled(lettersOnly);
        OffsetY->setEnabled(lettersOnly);
    };
    connect(LettersOnly, &QCheckBox::toggled, this, follow);
    // The signal comes only with a change, so the state the page opens in is set by hand.
    follow(options.lettersOnly);
}

PrintOptions PrintOptionsPage::Options() const {
    // Disabled boxes keep their values, so the offset is returned even with letters only off.
    return {LettersOnly->isChecked(), QPointF(OffsetX->value(), OffsetY->value())};
}

PrintOptions LoadPrintOptions() {
    const QSettings settings = AppSettings();
    return {settings.value(QStringLiteral("Print/LettersOnly"), false).toBool(),
            QPointF(OffsetFrom(settings.value(QStringLiteral("Print/OffsetXmm"), 0.0)),
                    OffsetFrom(settings.value(QStringLiteral("Print/OffsetYmm"), 0.0)))};
}

void StorePrintOptions(const PrintOptions& options) {
    QSettings settings = AppSettings();
    settings.setValue(QStringLiteral("Print/LettersOnly"), options.lettersOnly);
    settings.setValue(QStringLiteral("Print/OffsetXmm"), options.offsetMm.x());
    settings.setValue(QStringLiteral("Print/OffsetYmm"), options.offsetMm.y());
}
