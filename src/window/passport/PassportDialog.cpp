/*
 * Turns machine-readable zone text into values the person can look over and hand to the form.
 * Typing, pasting, a reader and a scan all end up as text in zoneBox_, and each change of it runs
 * ZoneChanged, which reads the zone, tries the values on a copy of the form and has ShowValues
 * rebuild the table. zone_, values_ and problems_ are therefore replaced together and describe the
 * same text. FillForm works only on an accepted zone: it collects the values with any hand-edited
 * names, closes the dialog and calls fill_. Scans are read on a separate thread, whose result
 * comes back through the same text box.
 */
#include "passport/PassportDialog.h"

#include "cells/Fields.h"
#include "import/FieldValues.h"
#include "passport/PassportFile.h"
#include "platform/Settings.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QThread>
#include <memory>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char kLatinSetting[] = "passport/latinNames";

// A mark's option as the person reads it ("мужской"); nothing marked as a dash.
QString ValueForPeople(const Field& field, const QString& value) {
    // An empty value empties its field: the last guest's series must not stay.
    if (value.isEmpty())
        return QStringLiteral("—");
    if (field.kind != FieldKind::Mark)
        return value;
    // The stored option is matched against the field's runs to find its word; a value that matches
    // none is shown as a dash too.
    for (const FieldRun& run : field.Runs())
        if (value == QLatin1String(run.option))
            return MarkWord(run);
    return QStringLiteral("—");
}

} // namespace

PassportDialog::PassportDialog(QWidget* parent, Ui& ui, Declaration form, QDate today, Fill fill)
    : QDialog(parent), ui_(ui), form_(std::move(form)), today_(today), fill_(std::move(fill)) {
    setWindowTitle(tr("Fill from passport"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("Read the passport's machine-readable zone with a reader, paste its lines here, "
                               "or open a scan of the page."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    zoneBox_ = new QPlainTextEdit(this);
    zoneBox_->setObjectName(QStringLiteral("zone"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    zoneBox_->setFont(mono);
    zoneBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    zoneBox_->setTabChangesFocus(true);
    zoneBox_->setFixedHeight(QFontMetrics(mono).lineSpacing() * 4 + 12);
    zoneBox_->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QString(46, u'<')) + 24);
    zoneBox_->installEventFilter(this);
    layout->addWidget(zoneBox_);

    auto* row = new QHBoxLayout;
    scanButton_ = new QPushButton(tr("Open a scan…"), this);
    scanButton_->setAutoDefault(false);
    row->addWidget(scanButton_);
    latin_ = new QCheckBox(tr("Keep the names in Latin letters"), this);
    // Set before toggled is connected, so showing the stored choice neither writes it back nor
    // reads the zone early.
    latin_->setChecked(AppSettings().value(kLatinSetting, false).toBool());
    row->addWidget(latin_);
    row->addStretch(1);
    layout->addLayout(row);

    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);

    tableArea_ = new QWidget(this);
    table_ = new QGridLayout(tableArea_);
    table_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tableArea_);
    layout->addStretch(1);

    auto* buttons = new QDialogButtonBox(this);
    fillButton_ = buttons->addButton(tr("Fill the form"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    // Acceptance goes to FillForm and not straight to accept(), which would close the dialog
    // without handing over the values.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { FillForm(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(zoneBox_, &QPlainTextEdit::textChanged, this, &PassportDialog::ZoneChanged);
    connect(latin_, &QCheckBox::toggled, this, [this](bool on) {
        AppSettings().setValue(kLatinSetting, on);
        ZoneChanged();
    });
    connect(scanButton_, &QPushButton::clicked, this, &PassportDialog::OpenScan);
    // Run once by hand for the empty box, after all widgets it touches exist: it turns the fill
    // button off.
    ZoneChanged();
    zoneBox_->setFocus();
}

// setPlainText emits textChanged, so ZoneChanged has already run when this returns. Callers that
// want their own status text must set it afterwards.
void PassportDialog::SetZoneText(const QString& text) { zoneBox_->setPlainText(text); }

void PassportDialog::ZoneChanged() {
    const QString text = zoneBox_->toPlainText();
    // Nothing to read yet is no error: the person has only opened the dialog.
    // A paste of a whole e-mail brings its greeting along: only the zone's lines are read.
    zone_ = text.trimmed().isEmpty() ? MrzZone{} : ReadMrz(ZoneLinesIn(text), today_);
    values_ = PassportValues(zone_, latin_->isChecked());
    // ApplyPassport changes the declaration it is given, so it gets a copy: only the problems are
    // wanted here, and form_ stays as it was for the next change of the zone.
    Declaration trial = form_;
    problems_ = ApplyPassport(trial, values_, today_);
    ShowValues();
}

// Rebuilds the table from nothing, so names corrected by hand are lost when the zone text or the
// Latin letters choice changes.
void PassportDialog::ShowValues() {
    // takeAt hands over the layout item, and deleting that item does not delete its widget, so
    // both are deleted here. The loop ends when takeAt(0) returns null.
    while (QLayoutItem* item = table_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The old edits were deleted just above; Values() tests these pointers and must not find stale
    // ones.
    surname_ = givenNames_ = nullptr;
    fillButton_->setEnabled(zone_.Accepted());
    if (!zone_.Accepted()) {
        status_->setText(zoneBox_->toPlainText().trimmed().isEmpty() ? QString() : zone_.error);
        return;
    }
    QString said = tr("%1: every check digit holds.").arg(MrzFormatName(zone_.format));
    if (!zone_.corrections.isEmpty())
        said += u' ' + tr("Read otherwise: %1.").arg(zone_.corrections.join(QStringLiteral("; ")));
    if (!problems_.empty())
        said += u' ' + tr("Fields marked ✗ are left as they are.");
    status_->setText(said);

    const auto header = [this](int column, const QString& text) {
        auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), tableArea_);
        table_->addWidget(label, 0, column);
    };
    header(0, tr("Field"));
    header(1, tr("In the zone"));
    header(2, tr("On the form"));
    int r = 1;
    for (const PassportValue& v : values_) {
        const Field* field = FindField(v.key);
        table_->addWidget(new QLabel(field->Label(), tableArea_), r, 0);
        table_->addWidget(new QLabel(v.zone, tableArea_), r, 1);
        // Only the two names can be edited, and their edits are remembered for Values(). The other
        // values are plain labels.
        if (v.key == "surname" || v.key == "given_names") {
            auto* edit = new QLineEdit(v.value, tableArea_);
            edit->setObjectName(QString::fromLatin1(v.key.data(), qsizetype(v.key.size())));
            (v.key == "surname" ? surname_ : givenNames_) = edit;
            table_->addWidget(edit, r, 2);
        } else {
            auto* value = new QLabel(Shown(v.key), tableArea_);
            value->setWordWrap(true);
            table_->addWidget(value, r, 2);
        }
        ++r;
    }
    table_->setColumnStretch(2, 1);
}

// A problem wins over the value: the field will keep its old text, so the cause is shown in place
// of what the zone says.
QString PassportDialog::Shown(std::string_view key) const {
    for (const PassportProblem& p : problems_)
        if (p.key == key)
            return QStringLiteral("✗ ") + p.cause;
    for (const PassportValue& v : values_)
        if (v.key == key)
            return ValueForPeople(*FindField(key), v.value);
    return {};
}

// Starts from what the zone gave and replaces the names with the text in their edits. The edited
// names have not been through ApplyPassport here; problems_ still speaks of the zone's own names.
std::vector<PassportValue> PassportDialog::Values() const {
    std::vector<PassportValue> values = values_;
    for (PassportValue& v : values) {
        if (v.key == "surname" && surname_)
            v.value = surname_->text().trimmed();
        if (v.key == "given_names" && givenNames_)
            v.value = givenNames_->text().trimmed();
    }
    return values;
}

bool PassportDialog::FillForm() {
    if (!zone_.Accepted())
        return false;
    // Collected while the edits are certain to exist. The dialog then closes before fill_ runs, so
    // the form is filled with the dialog out of the way.
    const std::vector<PassportValue> values = Values();
    accept();
    if (fill_)
        fill_(values);
    return true;
}

bool PassportDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == zoneBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool lineEnd = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // A reader sends its line ends among fast keys; a person's Enter after the zone is
        // whole fills the form.
        const bool person = !sinceKey_.isValid() || sinceKey_.elapsed() >= readerGapMs_;
        // Restarted on each key press, after the gap was measured, so elapsed() is the time since
        // the key before. An Enter that follows sooner than readerGapMs_ goes on to the text box
        // as a line end; a later one may fill the form.
        sinceKey_.start();
        if (lineEnd && key->modifiers() == Qt::NoModifier && zone_.Accepted() && person) {
            FillForm();
            // Returning true keeps this Enter out of the box, where it would change the zone text.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A reader types into whatever has the focus: that must be the zone's box, not the button
// a dialog focuses when shown.
void PassportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    zoneBox_->setFocus();
}

void PassportDialog::OpenScan() {
    FileRequest request;
    request.filter = tr("Scans and photos (PNG, JPEG, TIFF, BMP)") +
                     QStringLiteral("|*.png;*.jpg;*.jpeg;*.tif;*.tiff;*.bmp|") + tr("All files") + QStringLiteral("|*");
    request.fileName = scanFolder_;
    const std::optional<QString> path = ui_.ChooseFile(this, request);
    if (!path)
        return;
    // The closing slash makes the next request name a folder with no file in it.
    scanFolder_ = QFileInfo(*path).absolutePath() + u'/';
    ReadScan(*path);
}

void PassportDialog::ReadScan(const QString& path) {
    // Reading a page takes a second or so: the dialog stays alive meanwhile.
    scanButton_->setEnabled(false);
    status_->setText(tr("Reading %1…").arg(QFileInfo(path).fileName()));
    // Shared by the thread and the finished handler, so it lives as long as either needs it. The
    // thread gets copies of the path and the date and touches no widget.
    auto result = std::make_shared<MrzZone>();
    QThread* reader = QThread::create([result, path, today = today_] { *result = ReadPassportFile(path, today); });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    // With the dialog as context the handler runs on the dialog's thread, where widgets may be
    // changed, and is dropped if the dialog is gone.
    connect(reader, &QThread::finished, this, [this, result, name = QFileInfo(path).fileName()] {
        scanButton_->setEnabled(true);
        if (!result->Accepted()) {
            // The zone on show before is no longer what the person asked for: nothing to fill.
            SetZoneText({});
            // Set after the box is cleared, because clearing a filled box runs ShowValues, which
            // empties the status.
            status_->setText(tr("%1: %2").arg(name, result->error));
            emit ScanRead();
            return;
        }
        // The scan's lines take the same way as a paste, so they are read and checked again by
        // ZoneChanged.
        SetZoneText(result->lines.join(u'\n'));
        emit ScanRead();
    });
    // A dialog closed mid-read waits for it: the thread writes into what the dialog shares.
    connect(this, &QObject::destroyed, reader, [reader] { reader->wait(); });
    // Started last, so the thread cannot finish before its handlers are connected.
    reader->start();
}
