#pragma once
// Form > Fill from passport: the zone typed by a reader, pasted, or read from a scan; what it
// will fill beside what the zone says, the names open to correction, and what failed.
#include "declfile/Declaration.h"
#include "passport/Mrz.h"
#include "passport/PassportFill.h"

#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Ui;

class PassportDialog final : public QDialog {
    Q_OBJECT
  public:
    using Fill = std::function<void(const std::vector<PassportValue>&)>;
    // `form` is what the fill would go into, so that the dialog can say beforehand which
    // value a field refuses.
    PassportDialog(QWidget* parent, Ui& ui, Declaration form, QDate today, Fill fill);

    // The zone's text, as a paste or a reader gives it.
    void SetZoneText(const QString& text);
    // What Fill would write now: the zone's values with the names as the person left them.
    [[nodiscard]] std::vector<PassportValue> Values() const;
    [[nodiscard]] const MrzZone& Zone() const { return zone_; }
    // Fills the form when the zone was accepted; returns whether it did.
    bool FillForm();
    // A line end that follows a key within this many milliseconds comes from a reader typing
    // the zone, not from a person asking to fill.
    void SetReaderGap(int ms) { readerGapMs_ = ms; }

    [[nodiscard]] QPlainTextEdit* ZoneBox() const { return zoneBox_; }
    [[nodiscard]] QLabel* Status() const { return status_; }
    [[nodiscard]] QLineEdit* SurnameBox() const { return surname_; }
    [[nodiscard]] QLineEdit* GivenNamesBox() const { return givenNames_; }
    [[nodiscard]] QCheckBox* LatinNames() const { return latin_; }
    [[nodiscard]] QPushButton* FillButton() const { return fillButton_; }
    [[nodiscard]] QPushButton* ScanButton() const { return scanButton_; }
    // The table's text for one field: what the form gets and why it may not.
    [[nodiscard]] QString Shown(std::string_view key) const;
    // Reads the zone from a picture of the page, in the background; ScanRead follows.
    void ReadScan(const QString& path);

  signals:
    void ScanRead();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ZoneChanged();
    void ShowValues();
    void OpenScan();

    Ui& ui_;
    Declaration form_;
    QDate today_;
    Fill fill_;
    MrzZone zone_;
    std::vector<PassportValue> values_;
    std::vector<PassportProblem> problems_;
    QPlainTextEdit* zoneBox_ = nullptr;
    QPushButton* scanButton_ = nullptr;
    QCheckBox* latin_ = nullptr;
    QLabel* status_ = nullptr;
    QGridLayout* table_ = nullptr;
    QWidget* tableArea_ = nullptr;
    QLineEdit* surname_ = nullptr;
    QLineEdit* givenNames_ = nullptr;
    QPushButton* fillButton_ = nullptr;
    QElapsedTimer sinceKey_;
    QString scanFolder_; // where the last scan was opened from
    int readerGapMs_ = 300;
};
