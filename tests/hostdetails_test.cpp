// Host details in the window: Next guest keeps the host's half and empties the guest's;
// the host's half is kept, filled back as typing would, and can start every window.
#include "TestSupport.h"
#include "cells/Fields.h"
#include "declfile/Autosave.h"
#include "declfile/HostDetails.h"
#include "platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Drives a real form window through its menu actions to check what survives a change of guest,
// what is written to the kept host details file, and what comes back from it. The fixture gives
// each test one shown form and a scripted UI that queues answers and collects messages. Settings
// and the kept file outlive a form, so both are cleared before the window is built. Tests that
// need a second window open it beside the fixture's, and the two share that file and those
// settings.
struct HostDetails : ::testing::Test {
    void SetUp() override {
        // Must come before ShownForm, because a new window reads the start option and the kept
        // file as it opens.
        AppSettings().remove("hostDetails/atStart");
        AppSettings().remove("tearOff/copy");
        QFile::remove(DefaultHostDetailsPath());
        form = ShownForm(ui);
    }
    void TearDown() override { QFile::remove(DefaultHostDetailsPath()); }
    // Every box holds a letter, as after a file of a whole form was opened.
    void FillEveryBox(const QString& letter = QStringLiteral("Ж")) {
        for (int sheet : {1, 2})
            for (int i = 1; i <= CellCount(sheet); ++i)
                form->Edits.Write({sheet, i}, letter, EditKind::Assigned);
    }
    // An empty box reads as "_", so the result also proves the box count: an empty surname gives
    // 35 underscores, not an empty string.
    QString FieldText(std::string_view key) const {
        const Field* field = FindField(key);
        QString out;
        for (int box : field->Boxes())
            out += form->Box(field->sheet, box).Text().isEmpty() ? QStringLiteral("_")
                                                                    : form->Box(field->sheet, box).Text();
        return out;
    }
    // Declared before form, so it is destroyed after the window that was given it.
    ScriptedUi ui;
    std::unique_ptr<TForm1> form;
};

TEST_F(HostDetails, NextGuestKeepsExactlyTheHostsBoxesPartByPart) {
    FillEveryBox();
    // Without this the filled boxes count as unsaved, and Next guest would ask a question for
    // which no answer is queued.
    form->Edits.MarkSaved();
    Action(*form, "list21")->trigger();
    Action(*form, "Nextguest1")->trigger();
    // Whether a field stays, by its part; a tear-off copy stays when its source does.
    const std::pair<FieldPart, bool> parts[] = {{FieldPart::Guest, false}, {FieldPart::Stay, true},
                                                {FieldPart::Host, true},   {FieldPart::Departure, false}};
    for (const Field& field : Fields()) {
        bool kept = false;
        for (const auto& [part, stays] : parts)
            if (field.part == part)
                kept = stays;
        // TearOff is missing from the table above, so kept is still false here and the source
        // field's part decides.
        if (field.part == FieldPart::TearOff)
            kept = SourceField(field)->part == FieldPart::Stay || SourceField(field)->part == FieldPart::Host;
        for (int box : field.Boxes())
            ASSERT_EQ(form->Box(field.sheet, box).Text(), kept ? QString::fromUtf8("Ж") : QString())
                << field.key << " box " << box;
    }
    EXPECT_EQ(FindField("tear1_stay_city")->IsHosts(), true) << "the tear-off's address is the host's";
    EXPECT_EQ(form->SheetOnShow(), 1);
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
    EXPECT_EQ(form->CurrentCell, 1);
    EXPECT_TRUE(form->Document.Saved());
    EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(HostDetails, NextGuestOverUnsavedCellsAsksFirstAndItsRecoveryCopyGoes) {
    QTemporaryDir recovery;
    TAutosave* autosave = StartAutosave(*form, ui, recovery.path());
    form->Box(1, 1).SetFocus();
    Type(QStringLiteral("A"));
    autosave->SaveNow();
    // Guards the last check: a recovery copy never written would also be absent at the end.
    ASSERT_TRUE(QFile::exists(autosave->Path()));

    // The answer is queued first because the action asks while trigger() runs. Cancel leaves the
    // form unsaved, so the second trigger asks again.
    ui.QueueAnswer(SaveAnswer::Cancel);
    Action(*form, "Nextguest1")->trigger();
    EXPECT_EQ(ui.TakeSaveQuestions(), 1);
    EXPECT_EQ(form->Box(1, 1).Text(), "A") << "Cancel keeps the guest";
    EXPECT_FALSE(form->Document.Saved());

    ui.QueueAnswer(SaveAnswer::Discard);
    Action(*form, "Nextguest1")->trigger();
    EXPECT_EQ(ui.TakeSaveQuestions(), 1);
    EXPECT_EQ(form->Box(1, 1).Text(), "");
    EXPECT_FALSE(QFile::exists(autosave->Path())) << "no unsaved guest is left to recover";
    // The folder is a local and goes when the body ends, while form is a fixture member and would
    // outlive it.
    form.reset(); // its lock goes before its folder
}

TEST_F(HostDetails, SavedThenFilledIntoAnEmptyFormAsTypingWould) {
    ui.ClearShown();
    Action(*form, "Fillhostdetails1")->trigger();
    // SetUp removed the kept file, so filling has nothing to use: one message, and the form still
    // counts as saved.
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_TRUE(ui.Shown()[0].text.contains("Save host details")) << "says how to keep them";
    EXPECT_TRUE(form->Document.Saved());

    FillEveryBox();
    // A kept tear-off box that differs from its source: filling copies the source, as typing does.
    form->Edits.Write({1, FindField("tear1_stay_city")->FirstBox()}, "Q", EditKind::Assigned);
    Action(*form, "Savehostdetails1")->trigger();
    ASSERT_TRUE(QFile::exists(DefaultHostDetailsPath()));
    ui.ClearShown();

    auto fresh = ShownForm(ui);
    // Destroys the window that saved the details, so what is filled next can come only from the
    // file.
    form = std::move(fresh);
    Action(*form, "Fillhostdetails1")->trigger();
    EXPECT_TRUE(ui.Shown().empty());
    EXPECT_EQ(FieldText("stay_city"), QString(33, QChar(u'Ж')));
    EXPECT_EQ(FieldText("host_inn"), QString(12, QChar(u'Ж')));
    EXPECT_EQ(FieldText("tear1_stay_city"), QString(33, QChar(u'Ж'))) << "the copies follow their sources";
    EXPECT_TRUE(form->Box(1, FindField("tear1_stay_city")->FirstBox()).Tinted());
    EXPECT_EQ(FieldText("surname"), QString(35, u'_')) << "the guest is not kept";
    EXPECT_EQ(FieldText("departure_date"), QString(8, u'_'));
    // Filling by the menu counts as an edit, unlike the fill at window start.
    EXPECT_FALSE(form->Document.Saved());
}

TEST_F(HostDetails, EmptyHostIsNotKeptOverKeptDetails) {
    FillEveryBox();
    Action(*form, "Savehostdetails1")->trigger();
    // The lambda closes the file before the second save could write to it.
    const QByteArray kept = [] {
        QFile f(DefaultHostDetailsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    auto empty = ShownForm(ui);
    ui.ClearShown();
    Action(*empty, "Savehostdetails1")->trigger();
    EXPECT_EQ(ui.Shown().size(), 1u);
    QFile f(DefaultHostDetailsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kept);
}

TEST_F(HostDetails, TheStartOptionFillsANewWindowWhichCountsAsUnsavedOnlyOnceTyped) {
    EXPECT_FALSE(Action(*form, "Startwithhostdetails1")->isChecked()) << "off by default";
    FillEveryBox();
    Action(*form, "Savehostdetails1")->trigger();
    Action(*form, "Startwithhostdetails1")->trigger();
    EXPECT_TRUE(TForm1::StartWithHostDetailsSetting());

    // Opened only after the details are saved and the option is on, since both are needed for the
    // fill.
    auto started = ShownForm(ui);
    EXPECT_TRUE(Action(*started, "Startwithhostdetails1")->isChecked());
    const Field* city = FindField("stay_city");
    EXPECT_EQ(started->Box(2, city->FirstBox()).Text(), QString::fromUtf8("Ж"));
    EXPECT_EQ(started->Box(1, 1).Text(), "");
    EXPECT_TRUE(started->Document.Saved());
    EXPECT_EQ(started->FocusedBox(), (CellRef{1, 1}));
    // Typing goes to the focused box, which the check above has shown to be the first one of the
    // new window.
    Type(QStringLiteral("B"));
    EXPECT_FALSE(started->Document.Saved());

    Action(*started, "Startwithhostdetails1")->trigger();
    EXPECT_FALSE(TForm1::StartWithHostDetailsSetting());
    // The kept file is still there, so an empty city shows that the option alone decides.
    auto plain = ShownForm(ui);
    EXPECT_EQ(plain->Box(2, city->FirstBox()).Text(), "");
}

} // namespace
