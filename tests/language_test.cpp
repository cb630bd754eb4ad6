// The program in its user's language: the window, its messages and the core's texts as a
// Russian desktop shows them, and the choice of language kept between runs.
#include "TestSupport.h"

#include "CheckFixtures.h"

#include "Errors.h"
#include "Translations.h"
#include "check/Check.h"
#include "check/ProblemsList.h"
#include "cells/Places.h"
#include "files/FileErrors.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/Ui.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTreeView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <cerrno>

namespace {

// Russian for one test; the next one starts in the sources' English again.
struct Russian : ::testing::Test {
    // An ASSERT that fails here keeps the test body from running, so no test reports dozens of
    // English texts when the translation itself did not load. The locale is passed in, so the
    // machine's own language does not matter.
    void SetUp() override {
        ASSERT_TRUE(
            InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::Russian, QLocale::Russia)));
    }
    void TearDown() override {
        // Relies on InstallTranslations making the application the direct parent of its
        // translators; one parented elsewhere would stay installed, and the later tests that
        // expect English would fail. findChildren hands back a list of its own, so deleting its
        // entries does not disturb the loop.
        for (QTranslator* t :
             QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    // A member of the fixture, so it outlives the forms, which are locals of the test bodies.
    ScriptedUi ui;
};

TEST_F(Russian, CaptionNamesTheSheetBeforeAndAfterTheHandOff) {
    const auto form = ShownForm(ui);
    EXPECT_EQ(form->windowTitle(), "Лист 1");
    // One keystroke in this box moves the window to sheet 2 without the menu. The caption has to
    // follow both ways of changing sheets, so the way back goes through the menu action.
    form->Box(1, 731).SetFocus();
    Type("7");
    EXPECT_EQ(form->SheetOnShow(), 2);
    EXPECT_EQ(form->windowTitle(), "Лист 2");
    Action(*form, "list11")->trigger();
    EXPECT_EQ(form->windowTitle(), "Лист 1");
}

TEST_F(Russian, MenusUseTheOfficesWords) {
    const auto form = ShownForm(ui);
    // Every caption is read while the table is built, before the first comparison.
    const struct {
        QString shown;
        const char* expected;
    } items[] = {
        {Caption(Menu(*form, "File1")), "Файл"},
        {Caption(Action(*form, "Saveastext1")), "Сохранить бланк как…"},
        {Caption(Action(*form, "Opentextfile1")), "Открыть бланк…"},
        {Caption(Menu(*form, "Show1")), "Вид"},
        {Caption(Action(*form, "list11")), "Лист 1"},
        {Caption(Action(*form, "list21")), "Лист 2"},
        {Caption(Action(*form, "ZoomIn1")), "Увеличить"},
        {Caption(Action(*form, "ZoomOut1")), "Уменьшить"},
        {Caption(Action(*form, "ActualSize1")), "Исходный размер"},
        {Caption(Action(*form, "FitWidth1")), "По ширине"},
        {Caption(Menu(*form, "Print1")), "Печать"},
        {Caption(Action(*form, "Printall1")), "Печать листа 1…"},
        {Caption(Menu(*form, "Options1")), "Настройки"},
        {Caption(Menu(*form, "Language1")), "Язык"},
        // Each language by its own name, in any language.
        {Caption(Action(*form, "LanguageEnglish1")), "English"},
        {Caption(Action(*form, "LanguageRussian1")), "Русский"},
    };
    // EXPECT and not ASSERT, so one run reports all the wrong captions.
    for (const auto& item : items)
        EXPECT_EQ(item.shown, QString::fromUtf8(item.expected));
    // Alt+Ф opens «Файл», and no two items of a menu share a letter in Russian either.
    EXPECT_EQ(MnemonicOf(Menu(*form, "File1")->title()), QString::fromUtf8("Ф")[0]);
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // clashing items.
    EXPECT_EQ(MnemonicFaults(form->MainMenu1->actions(), "menu bar"), QStringList());
    // An item that opens a dialog ends in one ellipsis character, as Russian programs write it.
    for (const QAction* item : {Action(*form, "Saveasbitmap1"), Action(*form, "Saveastext1"), Action(*form, "Opentextfile1"), Action(*form, "SaveasPDF1"),
                                Action(*form, "Printall1"), Action(*form, "Printlist21"), Action(*form, "Printbothsides1"), Action(*form, "info1")})
        EXPECT_TRUE(Caption(item).endsWith(QChar(0x2026)) && !Caption(item).contains("..."))
            << Caption(item).toStdString();
}

// Qt's own file dialog, as the window opens it, has no English left under Russian (Qt's
// translation lacks some of its texts), and its dates are not cut short.
TEST_F(Russian, TheFileDialogHasNoEnglishWord) {
    QTemporaryDir dir;
    // One folder and one file give the listing two rows of different types, which is the count
    // waited for below. The file's name ends in small letters and the filter is written in
    // capitals, so the filter has to let it through regardless of case.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8("Папка")));
    QFile file(dir.filePath(QString::fromUtf8("ИВАНОВ ИВАН 01.02.1990.brg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // As on a Russian desktop, where a file's type is named in the locale's language.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    QFileDialog dialog;
    FileRequest request;
    request.save = true;
    request.filter = QCoreApplication::translate("TForm1", "Declarations files (*.brg)") + "|*.BRG";
    // The closing slash names a folder with no file in it, so the dialog has to open on the
    // temporary folder; the row count below depends on that.
    request.fileName = dir.path() + "/";
    PrepareFileDialog(dialog, request);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    // "treeView" is the object name Qt gives the detail list in its own dialog. The null check
    // stops the test here if no such child exists.
    auto* details = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(details, nullptr);
    // Qt's file model reads the folder in the background, so the rows arrive later. The loop runs
    // the event loop for up to 250 × 20 ms, about five seconds, and ends as soon as both rows are
    // there.
    for (int i = 0; i < 250 && details->model()->rowCount(details->rootIndex()) < 2; ++i)
        QTest::qWait(20);
    ASSERT_EQ(details->model()->rowCount(details->rootIndex()), 2);
    // Gives the event loop time for work still queued once the rows have arrived; the visibility
    // and width checks below read its result.
    QTest::qWait(100);

    // Starts with the title because findChildren returns the dialog's descendants and not the
    // dialog.
    QStringList texts{dialog.windowTitle()};
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Asks whether the widget would show whenever the dialog does, so parts that Qt keeps
        // hidden are not held against the translation.
        if (!w->isVisibleTo(&dialog))
            continue;
        texts << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts << edit->placeholderText();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        // The files' names are the user's, and their sizes and dates follow the system's locale
        // (Russian on a Russian desktop); their types are the dialog's words.
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view == details) {
            const QAbstractItemModel* model = view->model();
            // The file model's columns are name 0, size 1, type 2 and date 3; the width checks
            // further down use the same numbers.
            constexpr int kTypeColumn = 2;
            for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
                texts << model->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
                texts << model->index(r, kTypeColumn, view->rootIndex()).data().toString();
        }
    }
    QStringList english;
    // Two Latin letters in a row make an English word here; a single one passes.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // Texts that begin with a slash are paths, such as the temporary folder, and are skipped. The
    // pattern is cut from a copy of the text before the search: "Бланки (*.brg)" becomes "Бланки
    // ()" and passes, while "Name" is caught. The cut is case-sensitive, so "*.BRG" left in a
    // caption would count as English.
    for (const QString& text : texts)
        if (!text.startsWith(u'/') && word.match(QString(text).remove(QStringLiteral("*.brg"))).hasMatch())
            english << text;
    EXPECT_EQ(english, QStringList());

    // Size, type and date whole, and all in sight without scrolling sideways.
    for (const int column : {1, 2, 3})
        for (int r = 0; r < details->model()->rowCount(details->rootIndex()); ++r) {
            const QString text = details->model()->index(r, column, details->rootIndex()).data().toString();
            EXPECT_GE(details->header()->sectionSize(column), details->fontMetrics().horizontalAdvance(text))
                << text.toStdString() << " is cut short";
        }
    // The right edge of the date column, its start plus its width, must lie within the visible
    // area: a start of 500 and a width of 120 need at least 620 pixels.
    EXPECT_LE(details->header()->sectionPosition(3) + details->header()->sectionSize(3), details->viewport()->width())
        << "the date is out of sight";
}

TEST_F(Russian, AccessibleNameAndStatusLineNameTheBoxInRussian) {
    const auto form = ShownForm(ui);
    // Read as a screen reader reads them: the names are made when first asked for.
    const auto name = [&](int sheet, int index) {
        QAccessibleInterface* box = BoxAccessible(*form, sheet, index);
        return box ? box->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name(1, 1), "Фамилия, клетка 1 из 35");
    Action(*form, "list21")->trigger();
    EXPECT_EQ(name(2, 3), "Область, край, республика, АО, клетка 3 из 33");
    Action(*form, "list11")->trigger();
    form->Box(1, 1).SetFocus();
    EXPECT_EQ(form->StatusPlace->text(), "Лист 1 · Фамилия · 1/35");
    // This box repeats the surname, so the line gives the place in the field it repeats, still
    // 1/35, and only the tail tells the two boxes apart.
    form->Box(1, 434).SetFocus();
    EXPECT_EQ(form->StatusPlace->text(), "Лист 1 · Фамилия · 1/35 · повторяет поле «Фамилия», раздел 1");
}

// The passport that expired before the guest entered, as the desk saw it, and the telephone
// typed with its 8.
TEST_F(Russian, DatesComparedAndATelephoneShiftedReadAsRussian) {
    Declaration d = ValidDeclaration();
    // Dates are typed as day, month, year without dots: 14052025 is 14.05.2025. Entry on
    // 14.12.2026 comes before the stay's end and the departure, both 20.12.2026, so the document's
    // expiry is the one date out of order and exactly one problem is expected.
    Put(d, "id_valid_until", "14052025");
    Put(d, "entry_date", "14122026");
    Put(d, "stay_until", "20122026");
    Put(d, "departure_date", "20122026");
    // Comes after the last Put, so that the repeated fields carry the new values when the check
    // reads them.
    SyncCopies(d);
    // The day of the check is fixed, four days after the entry, so the result does not change with
    // the calendar.
    const std::vector<Problem> problems = CheckDeclaration(d, QDate(2026, 12, 18));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(ProblemLine("анна.brg", problems[0]),
              "анна.brg: ошибка: Срок действия (лист 1, клетки 213–220): срок действия документа, удостоверяющего "
              "личность (14.05.2025), истёк до даты въезда (14.12.2026)");

    const auto form = ShownForm(ui);
    Action(*form, "list21")->trigger();
    const Field& phone = *FindField("stay_phone");
    form->CurrentCell = phone.FirstBox();
    form->Box(2, phone.FirstBox()).SetFocus();
    // Eleven digits are typed and ten remain: the leading 8 of 89172345678 is dropped, and the
    // message quotes 9172345678.
    Type("89172345678");
    EXPECT_EQ(form->StatusBar1->currentMessage(), "Тел.: цифра 8, набранная перед номером, убрана: 9172345678");
}

// No internal names, no English: the sheet and its boxes in words, the program by its name,
// and a colon as Russian sets it.
TEST_F(Russian, ProblemsAboutAndQuestionsReadAsRussian) {
    Declaration d;
    // A digit in box 148, the first of the birth place's boxes 148–180, is enough for the warning
    // about digits in a name.
    d.SetText(1, 148, "1");
    const Problem* digits = nullptr;
    const std::vector<Problem> problems = CheckDeclaration(d, QDate(2024, 6, 1));
    // The nearly empty declaration may bring other problems too, so the one wanted is picked by
    // its field's key. The pointer leads into the vector, which is const and lives to the end of
    // the test.
    for (const Problem& p : problems)
        if (p.field->key == "birth_place")
            digits = &p;
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(ProblemLine("анна.brg", *digits),
              "анна.brg: предупреждение: Место рождения: город или населенный пункт (лист 1, клетки 148–180): "
              "цифры в названии: имена и названия пишутся буквами");
    EXPECT_EQ(FieldPlace(*FindField("sex")), "лист 1, клетки 113–114");
    EXPECT_EQ(FieldPlace(*FindField("qualification")), "лист 1, клетки 283–284");
    // The tooltip leaves out the file and the box range that ProblemLine gives, and puts the
    // explanation on a second line.
    EXPECT_EQ(ProblemToolTip(*digits), "Место рождения: город или населенный пункт, лист 1: предупреждение\n"
                                       "цифры в названии: имена и названия пишутся буквами");
    EXPECT_EQ(AppDisplayName(), "Уведомление о прибытии");

    const auto form = ShownForm(ui);
    Action(*form, "info1")->trigger();
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].caption, "Информация");
    const QString about = ui.Shown()[0].text;
    EXPECT_TRUE(about.startsWith("Техническая поддержка и менеджмент проекта: ")) << about.toStdString();
    EXPECT_FALSE(about.contains(" :"));
    EXPECT_TRUE(about.contains("\r\nВерсия " BRG_VERSION "\r\n")) << about.toStdString();
    // Checks the window's own blank form, not the declaration above, which is why the first row
    // asks for the surname.
    Action(*form, "Checkform1")->trigger();
    QTreeWidget* list = form->ProblemsList1->View();
    EXPECT_EQ(list->headerItem()->text(0), "Замечание");
    EXPECT_EQ(list->headerItem()->text(1), "Поле");
    EXPECT_EQ(list->topLevelItem(0)->text(0), "нужно заполнить");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Фамилия");
    // Searched for in all rows, so the test does not depend on where the check places the host's
    // fields.
    bool hostSurname = false;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        hostSurname |= list->topLevelItem(row)->text(1) == "Принимающая сторона: фамилия";
    EXPECT_TRUE(hostSurname) << "the host's surname is not the guest's";
    EXPECT_EQ(list->topLevelItem(0)->toolTip(0), "Фамилия, лист 1: ошибка\nнужно заполнить");
}

TEST_F(Russian, AFailedOpenAndTheCoresErrorsSpeakRussian) {
    const auto form = ShownForm(ui);
    QTemporaryDir dir;
    // The name is queued before the action runs, since the action asks for it while it is being
    // triggered. No such file is ever created, so the open has to fail.
    ui.QueueFile(dir.filePath("нет такого.brg"));
    Action(*form, "Opentextfile1")->trigger();
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].caption, "Ошибка");
    EXPECT_EQ(ui.Shown()[0].text, "Неверный файл!!!!");
    // The texts are asked for by code, so no real failure of each kind has to be staged.
    EXPECT_EQ(InOutErrorText(ENOENT), "Файл не найден");
    EXPECT_EQ(InOutErrorText(EACCES), "Нет доступа к файлу");
    EXPECT_EQ(ErrorText(kStreamWriteError), "Ошибка записи");
}

// Under C and English every text stays as written: no translation is there to be found.
TEST(Language, CAndEnglishKeepTheSourceTexts) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        EXPECT_FALSE(InstallTranslations(*QCoreApplication::instance(), locale))
            << locale.name().toStdString();
        // The field's name is Russian even in the source texts; only the words around it change
        // with the language.
        EXPECT_EQ(CellAccessibleName(1, 3), "Фамилия, box 3 of 35");
        EXPECT_EQ(SheetName(2), "list_2");
    }
}

TEST(Language, TheChoiceIsKeptAndTakesEffectAtTheNextStart) {
    // Clears what an earlier test or run may have left, since the first expectation is about a
    // missing setting.
    AppSettings().remove("language");
    EXPECT_EQ(StoredLanguage(), LanguageChoice::System);
    ScriptedUi ui;
    auto form = ShownForm(ui);
    EXPECT_TRUE(Action(*form, "LanguageSystem1")->isChecked());
    Action(*form, "LanguageRussian1")->trigger();
    EXPECT_EQ(StoredLanguage(), LanguageChoice::Russian);
    EXPECT_EQ(form->windowTitle(), "list_1") << "the window keeps its language until the next start";
    const QList<QAction*> items = Menu(*form, "Language1")->actions();
    // back() on an empty list is undefined, so the test stops here if the menu has no items.
    ASSERT_FALSE(items.isEmpty());
    EXPECT_FALSE(items.back()->isEnabled());
    EXPECT_EQ(items.back()->text(), "Applies from the next start");
    // Destroying the first window before making the second stands in for a restart: the new window
    // has to take its check mark from the stored setting.
    form.reset();

    auto next = ShownForm(ui);
    EXPECT_TRUE(Action(*next, "LanguageRussian1")->isChecked());
    EXPECT_FALSE(Action(*next, "LanguageSystem1")->isChecked());
    Action(*next, "LanguageEnglish1")->trigger();
    EXPECT_EQ(StoredLanguage(), LanguageChoice::English);
    Action(*next, "LanguageSystem1")->trigger();
    EXPECT_EQ(StoredLanguage(), LanguageChoice::System);
    // The desktop's language is stored as the absence of the key, not as a value of its own. This
    // also leaves the settings clean for the tests that follow.
    EXPECT_FALSE(AppSettings().contains("language"));
}

TEST(Language, ASettingThatIsNoLanguageIsTheDesktops) {
    // "RU" is in the list because the match is exact: a language code in capitals is not taken for
    // Russian.
    for (const char* stored : {"", "de", "RU", "1"}) {
        AppSettings().setValue("language", stored);
        EXPECT_EQ(StoredLanguage(), LanguageChoice::System) << stored;
    }
    AppSettings().remove("language");
}

struct ProgramRun {
    // Matches no expected code, so a run that never finished cannot pass for one that exited with
    // 0 or 2.
    int exitCode = -1;
    QString out;
    QString err;
};

// A program started as a desktop of the given LANG starts it: no LC_ALL or LANGUAGE over it,
// a home of its own, no display.
ProgramRun RunUnder(const char* lang, const char* program, const QStringList& args) {
    // Declared before the process and so removed after it is gone.
    QTemporaryDir home;
    // Starts empty instead of copying the test's own environment, so a variable reaches the
    // program only if it is inserted below.
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("HOME", home.path());
    env.insert("LANG", lang);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.insert(name, home.filePath(name));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(program), args);
    ProgramRun run;
    // Also false when the program could not be started. The early return leaves exitCode at -1, so
    // the caller's comparison fails as well.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << program << " did not finish";
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(Language, HelpAndMessagesFollowTheLocale) {
    const struct {
        const char* lang;
        const char* program;
        QStringList args;
        int exitCode;
        QStringList says; // on stdout, or on stderr for a failure
    } cases[] = {
        {"ru_RU.UTF-8",
         BRG_RENDER_EXE,
         {"--help"},
         0,
         {"Использование: brg-render [параметры] ФАЙЛ.brg...\n", "Параметры:", "Показать эту справку.",
          "Записать PDF из двух страниц A4"}},
        {"ru_RU.UTF-8",
         BRG_RENDER_EXE,
         {"a.brg"},
         2,
         {"brg-render: укажите, куда выводить бланки: --bitmaps ПАПКА, --pdf КУДА, --print или --brg ПАПКА, либо запросите "
          "--check (см. --help)\n"}},
        {"ru_RU.UTF-8",
         BRG_FORM_EXE,
         {"--help"},
         0,
         {"Использование: ", "[ФАЙЛ.brg...]", "Показать версию.",
          "Файл уведомления (.brg), который нужно открыть."}},
        {"C",
         BRG_RENDER_EXE,
         {"--help"},
         0,
         {"Usage: brg-render [options] FILE.brg...\n", "Show this text."}},
        {"en_US.UTF-8", BRG_FORM_EXE, {"--help"}, 0, {"Usage: ", "[FILE.brg...]", "Show the version."}},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunUnder(c.lang, c.program, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.lang << ' ' << c.program;
        // The stream is chosen by the expected exit code, not the actual one: help is looked for
        // on stdout, a refusal with code 2 on stderr.
        const QString& text = c.exitCode == 0 ? run.out : run.err;
        // Each entry is a fragment to be found anywhere in the output, so the rest of the help can
        // change without touching this table.
        for (const QString& said : c.says)
            EXPECT_TRUE(text.contains(said))
                << c.lang << ' ' << c.program << ": " << said.toStdString() << " not in\n"
                << text.toStdString();
    }
}

} // namespace
