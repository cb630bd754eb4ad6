// Form > Fill from passport in the window: a zone typed by a reader, pasted into the dialog
// or into a box, shown field by field and written as one step to undo.
#include "MrzPicture.h"
#include "MrzSamples.h"
#include "TestSupport.h"
#include "passport/PassportDialog.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// An Uzbek guest's passport, valid for years yet.
QString UzbekZone() {
    // The expiry date is counted from today and the birth date is fixed: 850312 must come out of
    // the reading as 12 March 1985, which the first test expects as 12031985.
    return Td3Zone(u"UZB"_s, u"KHOLMATOV<<SHUKHRAT<ZHURAEVICH"_s, u"AA1234567"_s, u"UZB"_s, u"850312"_s, u'M',
                   QDate::currentDate().addYears(5).toString(u"yyMMdd"_s));
}

// Each test gets a new form and starts from default settings, because the dialog keeps some
// choices in the settings from one passport to the next.
struct PassportWindow : ::testing::Test {
    void SetUp() override {
        // Removed before the form is made, so nothing it reads while it is built can come from an
        // earlier test. The Latin names test leaves its choice switched on, and the other tests
        // expect Cyrillic.
        AppSettings().remove("passport/latinNames");
        AppSettings().remove("tearOff/copy");
        form = ShownForm(ui);
    }
    // Looked up anew at each call and null when the form has no such child, so tests assert it
    // before they use it.
    PassportDialog* Dialog() const { return form->findChild<PassportDialog*>(); }
    // Joins the field's boxes in their own order, with an underscore for an empty one, so a gap
    // shows: И, empty, А reads "И_А". The key must name a known field, since the pointer is used
    // at once.
    QString FieldText(std::string_view key) const {
        const Field* field = FindField(key);
        QString out;
        for (int box : field->Boxes())
            out += form->Box(field->sheet, box).Text().isEmpty() ? u"_"_s : form->Box(field->sheet, box).Text();
        // Empty boxes after the last letter are cut, so an untouched field reads as an empty
        // string and a short surname needs no padding in the expected text.
        while (out.endsWith(u'_'))
            out.chop(1);
        return out;
    }
    // Declared before the form and so destroyed after it, because the form is made with this
    // object.
    ScriptedUi ui;
    std::unique_ptr<TForm1> form;
};

TEST_F(PassportWindow, TheZoneFillsTheGuestsHalfAsOneStepWithItsCopies) {
    EXPECT_EQ(Action(*form, "Fillfrompassport1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    // Typed first so that the zone has something to overwrite and Undo has something to bring
    // back.
    Type(u"ИВАНОВ"_s); // the last guest's surname, typed before
    Action(*form, "Fillfrompassport1")->trigger();
    PassportDialog* dialog = Dialog();
    ASSERT_TRUE(dialog);
    // The offscreen platform activates no dialog by itself.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Focus arrives through the event loop, so it is waited for rather than read at once. The
    // paste below depends on the zone box taking keys.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focused() == dialog->ZoneBox(); }));
    EXPECT_FALSE(dialog->FillButton()->isEnabled());
    QApplication::clipboard()->setText(UzbekZone());
    QTest::keyClick(dialog->ZoneBox(), Qt::Key_V, Qt::ControlModifier);
    // Fatal on failure, because the boxes read below are only worth checking once the zone is
    // accepted.
    ASSERT_TRUE(dialog->Zone().Accepted()) << dialog->Status()->text().toStdString();
    EXPECT_TRUE(dialog->FillButton()->isEnabled());
    EXPECT_EQ(dialog->Shown("citizenship"), u"УЗБЕКИСТАН"_s);
    EXPECT_EQ(dialog->Shown("sex"), u"male"_s);
    // The zone holds AA1234567 as one number. The form has two fields for it, so it is split into
    // the series AA and the number 1234567.
    EXPECT_EQ(dialog->Shown("id_series"), u"AA"_s);
    ASSERT_TRUE(dialog->SurnameBox());
    EXPECT_EQ(dialog->SurnameBox()->text(), u"ХОЛМАТОВ"_s);
    // The names are a suggestion: the person corrects one before filling.
    dialog->GivenNamesBox()->setText(u"ШУХРАТ ЖУРАЕВИЧ"_s);
    QTest::keyClick(dialog->FillButton(), Qt::Key_Space);
    // Either outcome of closing passes: the dialog is gone, or it still exists but is hidden.
    EXPECT_FALSE(Dialog() && Dialog()->isVisible());
    // What the boxes must hold, as FieldText reads them. The sex is a mark, not a word: "X" means
    // the first box is marked, while a mark in the second would read "_X". The tear1_ and tear2_
    // fields are the copies, filled in the same step.
    const struct {
        const char* key;
        const char* text;
    } expected[] = {
        {"surname", "ХОЛМАТОВ"},        {"given_names", "ШУХРАТ ЖУРАЕВИЧ"}, {"citizenship", "УЗБЕКИСТАН"},
        {"birth_date", "12031985"},     {"sex", "X"},                       {"id_type", "ПАСПОРТ"},
        {"id_series", "AA"},            {"id_number", "1234567"},           {"tear1_surname", "ХОЛМАТОВ"},
        {"tear1_id_number", "1234567"}, {"tear2_surname", "ХОЛМАТОВ"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(FieldText(e.key), QString::fromUtf8(e.text)) << e.key;
    EXPECT_TRUE(form->StatusBar1->currentMessage().contains(u"ХОЛМАТОВ ШУХРАТ ЖУРАЕВИЧ"_s));
    // The place of birth is not in a zone: the person types it next.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, FindField("birth_country")->FirstBox()}));
    // One step takes it all back, the surname typed before included as it was.
    Action(*form, "Undo1")->trigger();
    EXPECT_EQ(FieldText("surname"), u"ИВАНОВ"_s);
    EXPECT_EQ(FieldText("citizenship"), QString());
    EXPECT_EQ(FieldText("tear1_id_number"), QString());
}

TEST_F(PassportWindow, AReadersLineEndsDoNotFillButAPersonsEnterDoes) {
    Action(*form, "Fillfrompassport1")->trigger();
    PassportDialog* dialog = Dialog();
    ASSERT_TRUE(dialog);
    const QStringList lines = UzbekZone().split(u'\n');
    // A reader types both lines and a line end after each, as fast keys.
    for (const QString& line : lines) {
        // No delay is given between the keys, so they arrive in a burst as a reader sends them.
        // The Return after the second line comes when the zone is already complete, which is the
        // moment that could fill the form.
        QTest::keyClicks(dialog->ZoneBox(), line);
        QTest::keyClick(dialog->ZoneBox(), Qt::Key_Return);
    }
    ASSERT_TRUE(Dialog() && Dialog()->isVisible()) << "the reader's last line end filled the form unseen";
    EXPECT_TRUE(dialog->Zone().Accepted());
    EXPECT_EQ(FieldText("surname"), QString());
    // The pause sets the next Return apart from the burst. The same key in the same box now counts
    // as the person's, and the form is filled.
    QTest::qWait(400);
    QTest::keyClick(dialog->ZoneBox(), Qt::Key_Return);
    EXPECT_EQ(FieldText("surname"), u"ХОЛМАТОВ"_s);
}

TEST_F(PassportWindow, AFailingCheckDigitNamesItsFieldAndFillsNothing) {
    Action(*form, "Fillfrompassport1")->trigger();
    PassportDialog* dialog = Dialog();
    ASSERT_TRUE(dialog);
    // With no gap to wait out, the Return below counts as a person's at once. What stops the
    // filling is then the check digit and not the timing.
    dialog->SetReaderGap(0);
    QString zone = UzbekZone();
    // The first line's 44 characters and its line end take indexes 0 to 44, so the second line
    // starts at 45 and the digit after its nine number characters is at 54. Swapping 1 for 2, or
    // anything else for 1, makes sure it really changes.
    zone[45 + 9] = zone[45 + 9] == u'1' ? u'2' : u'1'; // the number's check digit
    dialog->SetZoneText(zone);
    EXPECT_TRUE(dialog->Status()->text().startsWith(u"document number: check digit"_s))
        << dialog->Status()->text().toStdString();
    EXPECT_FALSE(dialog->FillButton()->isEnabled());
    // Enter and a direct call are both tried besides the disabled button, so no way of filling
    // gets past a failed check.
    QTest::keyClick(dialog->ZoneBox(), Qt::Key_Return);
    EXPECT_FALSE(dialog->FillForm());
    EXPECT_EQ(FieldText("surname"), QString());
}

TEST_F(PassportWindow, AValueItsFieldRefusesIsShownBeforeAndLeftAlone) {
    // An identity card's long number: 12 characters for the form's 9 boxes.
    const QString card = u"I<UTOD23145890<1233<<<<<<<<<<<\n7408122F1204159UTO<<<<<<<<<<<2\nERIKSSON<<ANNA<MARIA<<<<<<<<<<"_s;
    Action(*form, "Fillfrompassport1")->trigger();
    PassportDialog* dialog = Dialog();
    ASSERT_TRUE(dialog);
    dialog->SetZoneText(card);
    ASSERT_TRUE(dialog->Zone().Accepted());
    EXPECT_EQ(dialog->Shown("id_number"), u"✗ 12 characters, the form has 9 boxes"_s);
    // One refused value does not stop the rest: filling succeeds, the surname is written, and the
    // number's boxes stay empty instead of holding a cut number.
    ASSERT_TRUE(dialog->FillForm());
    EXPECT_EQ(FieldText("surname"), u"ЭРИКССОН"_s);
    EXPECT_EQ(FieldText("id_number"), QString());
    EXPECT_TRUE(form->StatusBar1->currentMessage().contains(u"12 characters, the form has 9 boxes"_s))
        << form->StatusBar1->currentMessage().toStdString();
}

TEST_F(PassportWindow, LatinNamesKeptWhenTheOptionSaysSo) {
    Action(*form, "Fillfrompassport1")->trigger();
    PassportDialog* dialog = Dialog();
    // Ticked before the zone is given, so the surname is offered in Latin letters from the start.
    dialog->LatinNames()->setChecked(true);
    dialog->SetZoneText(UzbekZone());
    EXPECT_EQ(dialog->SurnameBox()->text(), u"KHOLMATOV"_s);
    // Closed without filling, which shows that the choice is kept even when no passport was
    // entered with it.
    dialog->reject();
    // The choice stays for the next passport.
    Action(*form, "Fillfrompassport1")->trigger();
    EXPECT_TRUE(Dialog()->LatinNames()->isChecked());
}

TEST_F(PassportWindow, AZonePastedIntoABoxOpensTheDialogWithIt) {
    form->Box(1, 1).SetFocus();
    // From an e-mail, the greeting and all.
    QApplication::clipboard()->setText(u"Добрый день! Паспорт гостя:\r\n\r\n"_s + UzbekZone() + u"\r\n"_s);
    // Goes to the focused box as a person's paste would. The zone has to be found among other
    // lines, blank ones and Windows line ends.
    Press(Qt::Key_V, Qt::ControlModifier);
    PassportDialog* dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->Zone().Accepted());
    EXPECT_EQ(FieldText("surname"), QString()) << "the zone's characters went into the boxes";
    // Anything else pasted is typed as ever.
    dialog->reject();
    // The form must be the active window again before its box can take the focus and the next
    // paste.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Box(1, 1).SetFocus();
    QApplication::clipboard()->setText(u"Петров"_s);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FieldText("surname"), u"ПЕТРОВ"_s);
}

TEST_F(PassportWindow, AReaderTypingIntoTheBoxesIsTakenBackOutAndGivenToTheDialog) {
    Type(u"ИВ"_s); // the person's own start of a surname
    // A pause between the person's two letters and the burst, so that they are not counted among
    // the reader's keys.
    QTest::qWait(100);
    // The reader types as a keyboard: both lines, a line end after each, at its own pace.
    for (const QString& line : UzbekZone().split(u'\n')) {
        Type(line);
        Press(Qt::Key_Return);
    }
    // The dialog is not expected at once after the last key, so up to two seconds are allowed for
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialog() != nullptr; }, 2000));
    EXPECT_TRUE(Dialog()->Zone().Accepted()) << Dialog()->Status()->text().toStdString();
    EXPECT_EQ(FieldText("surname"), u"ИВ"_s);
    EXPECT_EQ(FieldText("given_names"), QString());
    // The copy on the tear-off part has to be put back as well, not just the box that was typed
    // into.
    EXPECT_EQ(FieldText("tear1_surname"), u"ИВ"_s);
    EXPECT_FALSE(form->Edits.CanRedo()) << "Redo would type the zone into the boxes again";
    EXPECT_EQ(form->StatusBar1->currentMessage(), QString()) << "what the boxes said of the reader's keys";
    Dialog()->reject();
}

TEST_F(PassportWindow, AScanOfThePageIsReadInTheBackgroundAndItsZoneShown) {
    QTemporaryDir dir;
    const QString scan = dir.filePath(u"page.png"_s);
    ASSERT_TRUE(DrawMrzPicture(UzbekZone().split(u'\n')).save(scan));
    const QString text = dir.filePath(u"notes.png"_s);
    // Drawn from no lines at all, so there is a readable picture with no zone in it.
    ASSERT_TRUE(DrawMrzPicture({}).save(text));
    Action(*form, "Fillfrompassport1")->trigger();
    PassportDialog* dialog = Dialog();
    ASSERT_TRUE(dialog);
    // Both pictures go through the same dialog, the good one first, so the second round also shows
    // that an accepted zone does not linger after a scan without one.
    for (const auto& [path, read] : {std::pair{scan, true}, std::pair{text, false}}) {
        // Queued before the click, because the click is what asks for a file.
        ui.QueueFile(path);
        // Made before the click too, since a spy counts only the signals sent after it exists. The
        // wait below runs the event loop while the scan is read and gives up after 30 seconds.
        QSignalSpy done(dialog, &PassportDialog::ScanRead);
        dialog->ScanButton()->click();
        ASSERT_TRUE(done.wait(30000));
        EXPECT_EQ(dialog->Zone().Accepted(), read) << dialog->Status()->text().toStdString();
        if (read)
            EXPECT_EQ(dialog->SurnameBox()->text(), u"ХОЛМАТОВ"_s);
        else
            EXPECT_EQ(dialog->Status()->text(), u"notes.png: no machine-readable zone found in the picture"_s);
    }
}

} // namespace
