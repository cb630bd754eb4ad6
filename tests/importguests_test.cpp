// File > Import guests in the window: the list's guests with their problems, the chosen
// ones written as declarations, one opened in the form; the host's boxes come from the form.
#include "FileBytes.h"
#include "SheetFixtures.h"
#include "PdfTools.h"
#include "TestSupport.h"
#include "cells/Fields.h"
#include "import/FieldValues.h"
#include "import/ImportGuestsDialog.h"
#include "CheckFixtures.h"
#include "declfile/BrgFormat.h"
#include "declfile/HostDetails.h"

#include "journal/Journal.h"
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

QString FieldText(TForm1& form, std::string_view key) {
    const Field* field = FindField(key);
    QString out;
    for (int box : field->Boxes())
        out += form.Box(field->sheet, box).Text();
    return out;
}

// A print has no text layer: its pages are told apart by their pictures.
QByteArray PagePicture(const QString& pdf, int page) {
    QTemporaryDir out;
    const QString prefix = out.filePath("page");
    Poppler("pdftoppm", {"-r", "30", "-gray", "-singlefile", "-f", QString::number(page), "-l",
                         QString::number(page), pdf, prefix});
    QFile picture(prefix + ".pgm");
    return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

TEST(ImportGuests, ListsEveryRowWritesTheChosenAndOpensOne) {
    QTemporaryDir dir;
    const QString list = dir.filePath("guests.csv");
    WriteBytes(list, QString::fromUtf8("Surname;Date of birth;Sex\r\nИванов;12.03.85;М\r\nBad;31.02.1990;x\r\n"
                                       "Smith;1985-03-12;F\r\n")
                         .toUtf8());
    ScriptedUi ui;
    auto form = ShownForm(ui);
    // The host on show goes with every guest.
    const Field& city = *FindField("stay_city");
    (void)form->Edits.Write(CellRef{2, city.FirstBox()}, QString::fromUtf8("Т"), EditKind::Assigned);
    form->Edits.StartHistory(true);

    ui.QueueFile(list);
    Action(*form, "Importguests1")->trigger();
    auto* dialog = form->findChild<ImportGuestsDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTreeWidget* rows = dialog->List();
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    EXPECT_EQ(rows->topLevelItem(0)->text(1), QString::fromUtf8("001-Иванов"));
    EXPECT_EQ(rows->topLevelItem(1)->text(0), "3");
    EXPECT_EQ(rows->topLevelItem(1)->text(2), "column B «Date of birth»: \"31.02.1990\" is not a date DD.MM.YYYY\n"
                                              "column C «Sex»: \"x\" is not one of male, female")
        << "every problem of the row";
    EXPECT_EQ(rows->topLevelItem(1)->text(1), "Bad: not imported") << "a refused row names its guest";
    EXPECT_FALSE(rows->topLevelItem(1)->flags() & Qt::ItemIsUserCheckable) << "a row with problems cannot be chosen";

    // What the form still lacks is told with its row, and a form with errors is not ticked.
    EXPECT_TRUE(rows->topLevelItem(0)->text(2).contains("«Citizenship»: must be filled in"))
        << rows->topLevelItem(0)->text(2).toStdString();
    EXPECT_EQ(rows->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(dialog->Summary()->text().contains("0 forms ready to print; forms without ")) << dialog->Summary()->text().toStdString();
    dialog->SetChecked(1, true);
    dialog->SetChecked(3, false);
    const QString out = dir.filePath("forms");
    QDir().mkpath(out);
    EXPECT_EQ(dialog->WriteChecked(out), 1);
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{QString::fromUtf8("001-Иванов.brg")});
    EXPECT_EQ(form->StatusBar1->currentMessage(), "Declarations written: 1, into " + QDir::toNativeSeparators(out))
        << "the window says where they went, once the dialog is gone too";

    // Opening the written guest opens its file, the form's own host replaced by the guest's.
    rows->setCurrentItem(rows->topLevelItem(0));
    const auto buttons = dialog->findChildren<QPushButton*>();
    const auto open = std::find_if(buttons.begin(), buttons.end(),
                                   [](QPushButton* b) { return b->text() == "Open in the form"; });
    ASSERT_NE(open, buttons.end());
    (*open)->click();
    EXPECT_EQ(FieldText(*form, "surname"), QString::fromUtf8("ИВАНОВ"));
    EXPECT_EQ(FieldText(*form, "birth_date"), "12031985");
    EXPECT_EQ(FieldText(*form, "stay_city"), QString::fromUtf8("Т"));
    EXPECT_EQ(form->Document.Path(), QDir(out).filePath(QString::fromUtf8("001-Иванов.brg")));
    EXPECT_TRUE(form->Document.Saved());
    EXPECT_FALSE(ui.HasPending());
}

// A damaged .xlsx can give two rows one row number: each is a guest of its own, listed,
// written and opened as any other.
TEST(ImportGuests, RowsThatShareARowNumberAreEachAGuest) {
    QTemporaryDir dir;
    const QString list = dir.filePath("guests.xlsx");
    const auto row = [](int r, const char* surname) {
        return QStringLiteral("<row r=\"%1\"><c t=\"inlineStr\"><is><t>%2</t></is></c></row>").arg(r).arg(surname);
    };
    WriteBytes(list, fixtures::Xlsx(row(1, "surname") + row(2, "Ivanov") + row(3, "Petrov") + row(2, "Sidorov")));
    ScriptedUi ui;
    auto form = ShownForm(ui);
    ui.QueueFile(list);
    Action(*form, "Importguests1")->trigger();
    auto* dialog = form->findChild<ImportGuestsDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTreeWidget* rows = dialog->List();
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    EXPECT_EQ(rows->topLevelItem(2)->text(0), "2");
    EXPECT_EQ(rows->topLevelItem(2)->text(1), "003-Sidorov");

    dialog->SetChecked(1, true); // incomplete forms, chosen all the same
    dialog->SetChecked(2, true);
    const QString out = dir.filePath("forms");
    QDir().mkpath(out);
    EXPECT_EQ(dialog->WriteChecked(out), 2);
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{"001-Ivanov.brg", "002-Petrov.brg"}));

    rows->setCurrentItem(rows->topLevelItem(2));
    const auto buttons = dialog->findChildren<QPushButton*>();
    const auto open = std::find_if(buttons.begin(), buttons.end(),
                                   [](QPushButton* b) { return b->text() == "Open in the form"; });
    ASSERT_NE(open, buttons.end());
    (*open)->click();
    EXPECT_EQ(FieldText(*form, "surname"), "SIDOROV");
    EXPECT_EQ(form->Document.Path(), QString()) << "not written, so in no file yet";
}

// At a laptop's size a row's problems are read whole: wrapped over lines, never cut with "…".
TEST(ImportGuests, ARowsProblemsWrapRatherThanBeCut) {
    QTemporaryDir dir;
    const QString list = dir.filePath("guests.csv");
    WriteBytes(list, QByteArray("Surname;Date of birth;Sex;Date of entry\r\nBad;31.02.1990;x;32.13.2026\r\n"));
    ScriptedUi ui;
    auto form = ShownForm(ui);
    ui.QueueFile(list);
    Action(*form, "Importguests1")->trigger();
    auto* dialog = form->findChild<ImportGuestsDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->resize(380, 400);
    dialog->show();
    QApplication::processEvents();
    QTreeWidget* rows = dialog->List();
    ASSERT_EQ(rows->topLevelItemCount(), 1);
    const QString said = rows->topLevelItem(0)->text(2);
    const QFontMetrics metrics(rows->font());
    const int width = rows->header()->sectionSize(2);
    ASSERT_GT(metrics.horizontalAdvance(said.section(u'\n', 0, 0)), width) << "the fixture must be too long for a line";
    EXPECT_EQ(rows->textElideMode(), Qt::ElideNone);
    const int lines = rows->visualItemRect(rows->topLevelItem(0)).height() / metrics.lineSpacing();
    EXPECT_GT(lines, 3) << "three problems, the first of them over more than one line";
}

TEST(ImportGuests, AListThatCannotBeReadIsOneMessage) {
    QTemporaryDir dir;
    const QString list = dir.filePath("bad.csv");
    WriteBytes(list, "surname;Surname\nA;B\n");
    ScriptedUi ui;
    auto form = ShownForm(ui);
    ui.QueueFile(list);
    Action(*form, "Importguests1")->trigger();
    EXPECT_EQ(form->findChild<ImportGuestsDialog*>(), nullptr);
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_TRUE(ui.Shown()[0].text.startsWith("bad.csv:1: column B «Surname»: the same field as the column «surname»"))
        << ui.Shown()[0].text.toStdString();
}

// An HR program's list: what is said of its title rows, its header and its footer is said
// above the rows, and only guests are rows.
TEST(ImportGuests, TitleRowsAndLeftOutColumnsAreNoGuestsRows) {
    QTemporaryDir dir;
    const QString list = dir.filePath("hr.csv");
    WriteBytes(list, QString::fromUtf8("ООО «Ромашка»;;\r\nСписок работников;;\r\n"
                                       "Табельный №;Фамилия;Имя;Дата рождения\r\n"
                                       "101;Каримов;Рустам;12.03.1990\r\n102;Юсупова;Нигора;05.06.1995\r\n"
                                       ";;;\r\nОтветственный: Петрова А.А.;;;\r\n")
                         .toUtf8());
    ScriptedUi ui;
    auto form = ShownForm(ui);
    ui.QueueFile(list);
    Action(*form, "Importguests1")->trigger();
    auto* dialog = form->findChild<ImportGuestsDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTreeWidget* rows = dialog->List();
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    EXPECT_EQ(rows->topLevelItem(0)->text(1), QString::fromUtf8("001-Каримов"));
    EXPECT_EQ(rows->topLevelItem(1)->text(1), QString::fromUtf8("002-Юсупова"));
    const QString summary = dialog->Summary()->text();
    EXPECT_TRUE(summary.contains(QString::fromUtf8("column A «Табельный №»"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains("row 3")) << summary.toStdString();
}

// A tour group's list lacks what is the same for all: given once in the dialog, it fills
// every form whose row leaves it empty, the rows are checked again and the ready ones
// ticked; a value the field refuses is said and changes nothing. The folder is chosen
// before anything is written, and the next import opens where the last one went.
TEST(ImportGuests, TheGroupsValuesAreGivenOnceAndTheReadyFormsTicked) {
    QTemporaryDir dir;
    const QDate today = QDate::currentDate();
    const QString list = dir.filePath("group.csv");
    WriteBytes(list, QString::fromUtf8("ФИО;Гражданство;Дата рождения;Пол;Вид документа;Номер паспорта;Дата выдачи;"
                                       "Паспорт действителен до;Срок пребывания до;Цель визита\r\n"
                                       "Иванов Иван;DEU;01.02.1990;М;Национальный паспорт;123456789;01.01.2020;01.01.2035;%1;работа\r\n"
                                       "Петров Петр;DEU;01.02.1991;М;Национальный паспорт;223456789;01.01.2020;01.01.2035;%1;\r\n")
                         .arg(today.addDays(10).toString("dd.MM.yyyy"))
                         .toUtf8());
    ScriptedUi ui;
    auto form = ShownForm(ui);
    // No host on show: the kept host details are the forms' host.
    SaveHostDetails(HostsPart(ValidDeclaration()));
    struct Removed {
        ~Removed() { QFile::remove(DefaultHostDetailsPath()); }
    } removed;
    ui.QueueFile(list);
    Action(*form, "Importguests1")->trigger();
    auto* dialog = form->findChild<ImportGuestsDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTreeWidget* rows = dialog->List();
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows->topLevelItem(i)->checkState(0), Qt::Unchecked) << i;
        EXPECT_TRUE(rows->topLevelItem(i)->text(2).contains("«Date of entry»: must be filled in")) << i;
    }
    EXPECT_TRUE(dialog->Summary()->text().contains("forms without «Date of entry»: 2, «Purpose of the visit»: 1"))
        << dialog->Summary()->text().toStdString();

    EXPECT_TRUE(dialog->SetForAll("entry_date", "31.02.2026").contains("is not a date"));
    EXPECT_TRUE(dialog->GroupStatus()->text().contains("is not a date"));
    EXPECT_EQ(rows->topLevelItem(0)->checkState(0), Qt::Unchecked);

    EXPECT_EQ(dialog->SetForAll("entry_date", today.addDays(-2).toString("dd.MM.yyyy")), QString());
    EXPECT_EQ(rows->topLevelItem(0)->checkState(0), Qt::Checked) << rows->topLevelItem(0)->text(2).toStdString();
    EXPECT_EQ(rows->topLevelItem(1)->checkState(0), Qt::Unchecked) << "no purpose yet";
    EXPECT_EQ(dialog->SetForAll(QString::fromUtf8("Цель визита"), QString::fromUtf8("Туризм")), QString());
    EXPECT_EQ(rows->topLevelItem(1)->checkState(0), Qt::Checked) << rows->topLevelItem(1)->text(2).toStdString();
    EXPECT_TRUE(dialog->Summary()->text().contains("2 forms ready to print")) << dialog->Summary()->text().toStdString();

    const QString out = dir.filePath("forms");
    QDir().mkpath(out);
    ui.QueueFile(out);
    const auto buttons = dialog->findChildren<QPushButton*>();
    const auto write = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->text() == "Write chosen…"; });
    ASSERT_NE(write, buttons.end());
    (*write)->click();
    EXPECT_EQ(QDir(out).entryList(QDir::Files),
              (QStringList{QString::fromUtf8("001-Иванов.brg"), QString::fromUtf8("002-Петров.brg")}));
    QFile written(QDir(out).filePath(QString::fromUtf8("002-Петров.brg")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const Declaration petrov = ReadDeclaration(written);
    EXPECT_EQ(petrov.Text(2, FindField("stay_city")->FirstBox()), QString::fromUtf8("М"));
    ASSERT_FALSE(ui.FolderStarts().empty());
    EXPECT_EQ(ui.FolderStarts().back(), dir.path()) << "the first import starts beside the list";

    // The next list's folder opens where this one's went.
    dialog->close();
    ui.QueueFile(list);
    Action(*form, "Importguests1")->trigger();
    auto* next = form->findChildren<ImportGuestsDialog*>().back();
    ui.QueueFile(std::nullopt);
    const auto nextButtons = next->findChildren<QPushButton*>();
    (*std::find_if(nextButtons.begin(), nextButtons.end(), [](QPushButton* b) { return b->text() == "Write chosen…"; }))->click();
    EXPECT_EQ(ui.FolderStarts().back(), out);
}

// Above the rows, each column with what it gives, changeable: «Паспорт» holding the series
// and the number is chosen to be split, the list is read again, and the next list with the
// same header is read so at once. A choice that gives one field twice is refused, the list
// left as it was.
TEST(ImportGuests, AColumnsMeaningIsChosenAndRememberedForTheSameHeader) {
    QTemporaryDir dir;
    const QString list = dir.filePath("tour.csv");
    WriteBytes(list, QString::fromUtf8("Фамилия;Имя;Паспорт;Примечание\r\nКаримов;Рустам;FA 1234567;VIP\r\n"
                                       "Юсупова;Нигора;FB 7654321;\r\n")
                         .toUtf8());
    ScriptedUi ui;
    auto form = ShownForm(ui);
    const auto open = [&] {
        ui.QueueFile(list);
        Action(*form, "Importguests1")->trigger();
        return form->findChildren<ImportGuestsDialog*>().back();
    };
    ImportGuestsDialog* dialog = open();
    QTableWidget* columns = dialog->Columns();
    ASSERT_EQ(columns->rowCount(), 4);
    EXPECT_EQ(columns->item(2, 0)->text(), QString::fromUtf8("C «Паспорт»"));
    auto* passport = qobject_cast<QComboBox*>(columns->cellWidget(2, 1));
    ASSERT_NE(passport, nullptr);
    EXPECT_EQ(passport->currentData().toString(), "field:id_number");
    EXPECT_EQ(qobject_cast<QComboBox*>(columns->cellWidget(3, 1))->currentData().toString(), "none");
    EXPECT_TRUE(dialog->List()->topLevelItem(0)->text(2).contains("characters, the form has")) << "too long for the number's boxes";

    EXPECT_EQ(dialog->ChooseColumn(3, "series-number"), QString());
    ASSERT_EQ(dialog->List()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog->List()->topLevelItem(0)->text(1), QString::fromUtf8("001-Каримов"));
    EXPECT_FALSE(dialog->List()->topLevelItem(0)->text(2).contains("characters, the form has"))
        << dialog->List()->topLevelItem(0)->text(2).toStdString();
    const QString twice = dialog->ChooseColumn(2, "field:surname");
    EXPECT_TRUE(twice.contains("the same field as the column")) << twice.toStdString();
    EXPECT_EQ(dialog->List()->topLevelItem(1)->text(1), QString::fromUtf8("002-Юсупова")) << "the list as it was";
    EXPECT_EQ(dialog->ChooseColumn(4, "field:profession"), QString());

    // The same header again: read as chosen, and said so.
    dialog->close();
    ImportGuestsDialog* again = open();
    ASSERT_NE(again, dialog);
    EXPECT_EQ(qobject_cast<QComboBox*>(again->Columns()->cellWidget(2, 1))->currentData().toString(), "series-number");
    EXPECT_EQ(qobject_cast<QComboBox*>(again->Columns()->cellWidget(3, 1))->currentData().toString(), "field:profession");
    EXPECT_TRUE(again->Summary()->text().contains("as chosen for this header before")) << again->Summary()->text().toStdString();
    const QString guest = again->List()->topLevelItem(0)->text(2);
    EXPECT_FALSE(guest.contains("characters, the form has")) << guest.toStdString();
    EXPECT_FALSE(guest.contains("«Identity document: series»")) << "the series is given";
}

// The guests just written become their PDFs or one print in one step, as the journal's
// Guests… makes them: only those written, in the list's order, said on the status line
// and kept in the journal.
TEST(ImportGuests, TheWrittenGuestsAsPdfsOrOnePrint) {
    QTemporaryDir dir;
    const QString list = dir.filePath("guests.csv");
    // Иванов first: the list's order is not the surnames' order.
    WriteBytes(
        list,
        QString::fromUtf8("Surname;Given names\r\nИванов;Иван\r\nPetrov;Petr\r\nSmith;John\r\n").toUtf8());
    ScriptedUi ui;
    auto form = ShownForm(ui);
    ui.QueueFile(list);
    Action(*form, "Importguests1")->trigger();
    auto* dialog = form->findChild<ImportGuestsDialog*>();
    ASSERT_NE(dialog, nullptr);
    const ManyOutputButtons& out = dialog->OutputButtons();
    EXPECT_FALSE(out.savePdf->isEnabled()) << "nothing written yet";
    EXPECT_FALSE(out.print->isEnabled());
    dialog->SetChecked(1, true);
    dialog->SetChecked(2, false);
    dialog->SetChecked(3, true);
    const QString forms = dir.filePath("forms");
    QDir().mkpath(forms);
    ASSERT_EQ(dialog->WriteChecked(forms), 2);
    EXPECT_TRUE(out.savePdf->isEnabled());
    EXPECT_TRUE(out.print->isEnabled());

    const QString each = dir.filePath("each");
    QDir().mkpath(each);
    ui.QueueFile(each);
    out.pdfEach->trigger();
    EXPECT_EQ(QDir(each).entryList(QDir::Files),
              (QStringList{QString::fromUtf8("001-Иванов.pdf"), "003-Smith.pdf"}))
        << "named as the declarations written, the guest not written left out";
    for (const QString& name : {QString::fromUtf8("001-Иванов.pdf"), QStringLiteral("003-Smith.pdf")})
        EXPECT_EQ(PageCount(QDir(each).filePath(name)), 2) << name.toStdString();
    EXPECT_TRUE(TextOfPage(QDir(each).filePath("003-Smith.pdf"), 1).contains("SMITH"));
    EXPECT_TRUE(dialog->OutputStatus()->text().contains("PDFs written: 2"))
        << dialog->OutputStatus()->text().toStdString();
    EXPECT_EQ(form->StatusBar1->currentMessage(), dialog->OutputStatus()->text());

    const QString all = dir.filePath("all.pdf");
    ui.QueueFile(all);
    out.pdfOne->trigger();
    ASSERT_EQ(PageCount(all), 4) << "two pages a guest";
    EXPECT_TRUE(TextOfPage(all, 1).contains(QString::fromUtf8("ИВАНОВ")));
    EXPECT_TRUE(TextOfPage(all, 3).contains("SMITH")) << "in the list's order";
    EXPECT_TRUE(form->StatusBar1->currentMessage().contains("all.pdf"))
        << form->StatusBar1->currentMessage().toStdString();

    const QString printed = dir.filePath("printed.pdf");
    ui.QueuePrintToFile(printed);
    out.print->click();
    ASSERT_EQ(PageCount(printed), 4) << "one job, both sides of each";
    EXPECT_TRUE(
        form->StatusBar1->currentMessage().startsWith("Printed both sides of each guest, in one job: 2."))
        << form->StatusBar1->currentMessage().toStdString();
    EXPECT_FALSE(ui.HasPending());

    Journal journal(DefaultJournalPath());
    QSqlQuery rows = journal.Find("003-Smith");
    ASSERT_TRUE(rows.next());
    EXPECT_FALSE(rows.value(int(JournalColumn::LastOutput)).toString().isEmpty())
        << "the output is in the journal";

    // The print's pages are the guests' own prints, in the list's order.
    ui.QueueFile(QDir(forms).filePath("003-Smith.brg"));
    Action(*form, "Opentextfile1")->trigger();
    const QString smith = dir.filePath("smith.pdf");
    ui.QueuePrintToFile(smith);
    form->RunCommand([&] { form->Printbothsides1Click(nullptr); });
    ASSERT_EQ(PageCount(smith), 2);
    EXPECT_FALSE(PagePicture(smith, 1).isEmpty());
    EXPECT_EQ(PagePicture(printed, 3), PagePicture(smith, 1)) << "the second guest written";
    EXPECT_NE(PagePicture(printed, 1), PagePicture(smith, 1)) << "the first guest is another";

    // The list read with other columns has written nothing of its own yet.
    ASSERT_EQ(dialog->ChooseColumn(2, "none"), QString());
    EXPECT_FALSE(out.print->isEnabled());
}

} // namespace
