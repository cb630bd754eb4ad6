// The rules of the check, case by case from one complete, valid declaration: each case
// changes it and names exactly the problems that must come back, in form order.
#include "CheckFixtures.h"
#include "cells/Fields.h"
#include "check/Check.h"
#include "declfile/Declaration.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the declaration check on altered copies of one valid declaration and compares the complete
// list of problems, so a surplus problem fails a test just as a missing one does. The table of
// cases feeds a parameterised suite, and a second table sets two dates against each other; smaller
// tests cover the blank form, the printed line and the INN digits. In both tables the change comes
// first, then the copying to the tear-off parts, then the check. Today is fixed, so results do not
// depend on the day of the run, and it equals the valid declaration's date of entry.
const QDate kToday(2024, 6, 1);

// Flattens each problem into one string, so that a failed comparison prints readable text. A
// problem about two fields names the second after "with", as in "error stay_until 293 with
// entry_date: ...". The order is the one the check returned, which makes it part of what is
// tested.
std::vector<std::string> Found(const Declaration& d) {
    std::vector<std::string> out;
    for (const Problem& p : CheckDeclaration(d, kToday))
        out.push_back((p.severity == Severity::Error ? "error " : "warning ") + std::string(p.field->key) +
                      " " + std::to_string(p.box) + (p.other ? " with " + std::string(p.other->key) : "") +
                      ": " + p.message.toStdString());
    return out;
}

// One row of the table. The change is applied to a fresh valid declaration, so rows do not affect
// one another and can be added or moved freely.
struct Case {
    const char* name;
    std::function<void(Declaration&)> change;
    // The whole result in form order, not a selection from it. An empty list means that the
    // changed declaration must pass without even a warning.
    std::vector<std::string> expected;
    // Rows that edit a tear-off part set this to false: copying the main fields again would
    // overwrite the very difference they are about.
    bool syncCopies = true; // the tear-off parts follow the change, as typing makes them
};

// The table is built on the first call and kept, so the suite's size, the test names and the test
// bodies all use the same rows under the same indexes.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"complete and valid", [](Declaration&) {}, {}},
        // Required fields.
        {"surname empty",
         [](Declaration& d) { Put(d, "surname", ""); },
         {"error surname 1: must be filled in"}},
        {"id number empty",
         [](Declaration& d) { Put(d, "id_number", ""); },
         {"error id_number 196: must be filled in"}},
        {"region of stay empty",
         [](Declaration& d) { Put(d, "stay_region", ""); },
         {"error stay_region 1: must be filled in"}},
        {"no street but a house", [](Declaration& d) { Put(d, "stay_street", ""); }, {}},
        {"neither street nor house",
         [](Declaration& d) {
             // Both have to be emptied to get the problem. The row above empties the street alone
             // and passes, because the house is still given. The problem is then put on the
             // street, though either field would cure it.
             Put(d, "stay_street", "");
             Put(d, "stay_house", "");
         },
         {"error stay_street 102: give a street or a house"}},
        {"departure empty",
         [](Declaration& d) { Put(d, "departure_date", ""); },
         {"error departure_date 501: must be filled in"}},
        {"several, in form order",
         [](Declaration& d) {
             // The changes are made from the end of the form to its start, while the expected list
             // runs from start to end. This shows that the order comes from the form and not from
             // the sequence of edits.
             Put(d, "departure_date", "");
             Mark(d, "sex", "female");
             Put(d, "surname", "");
         },
         {"error surname 1: must be filled in", "error sex 113: 2 boxes are marked; mark one",
          "error departure_date 501: must be filled in"}},
        // Filled from the first box.
        {"surname starts in its second box",
         [](Declaration& d) { Put(d, "surname", " ИВАНОВ"); },
         {"error surname 1: starts in box 2, not in the first"}},
        {"organisation's name only on its second row",
         [](Declaration& d) {
             // The valid declaration has a person as host, and Mark adds a mark without removing
             // others. Without this line two boxes would be marked and the row would get that
             // error as well.
             Unmark(d, "host_type");
             Mark(d, "host_type", "organisation");
             // Twenty-four blanks put the first letter in box 25 of the field. The problem still
             // points to box 437, the field's first, where the name should begin.
             Put(d, "org_name", "                        ООО РОМАШКА");
             // The valid declaration carries a person's INN of 12 digits. It is replaced by one of
             // 10, or its length would be a second problem.
             Put(d, "host_inn", "7707083893");
         },
         {"error org_name 437: starts in box 25, not in the first"}},
        // Dates.
        {"birth date, the year alone", [](Declaration& d) { Put(d, "birth_date", "    1990"); }, {}},
        {"birth date empty",
         [](Declaration& d) { Put(d, "birth_date", ""); },
         {"error birth_date 105: must be filled in, at least the year"}},
        {"birth date without its month",
         [](Declaration& d) { Put(d, "birth_date", "01  1990"); },
         {"error birth_date 107: give the whole date, day, month and year, or the year alone"}},
        {"date of issue with a one-digit day",
         [](Declaration& d) { Put(d, "id_issued", "1 012015"); },
         {"error id_issued 206: give the whole date: day, month and year"}},
        {"29 February in a leap year", [](Declaration& d) { Put(d, "birth_date", "29022000"); }, {}},
        {"29 February in a common year",
         [](Declaration& d) { Put(d, "birth_date", "29022023"); },
         {"error birth_date 105: 29.02.2023 is not a date"}},
        {"29 February 1900, not a leap year",
         [](Declaration& d) { Put(d, "birth_date", "29021900"); },
         {"error birth_date 105: 29.02.1900 is not a date"}},
        {"31 February",
         [](Declaration& d) { Put(d, "birth_date", "31021990"); },
         {"error birth_date 105: 31.02.1990 is not a date"}},
        {"month 13",
         [](Declaration& d) { Put(d, "entry_date", "01132024"); },
         {"error entry_date 285: 01.13.2024 is not a date"}},
        {"year before 1900",
         [](Declaration& d) { Put(d, "birth_date", "01011899"); },
         {"error birth_date 109: 01.01.1899: the year must be from 1900 to 2100"}},
        {"year after 2100",
         [](Declaration& d) { Put(d, "stay_until", "01012101"); },
         {"error stay_until 297: 01.01.2101: the year must be from 1900 to 2100"}},
        // (with a passport issued the same day, not before the birth)
        {"born today",
         [](Declaration& d) {
             // Today is also the date of entry, so this shows that an equal date passes both
             // comparisons. The next row, one day later, expects just "after today" and nothing
             // about the entry or the passport of 2015: a date with a problem of its own is left
             // out of the comparisons.
             Put(d, "birth_date", "01062024");
             Put(d, "id_issued", "01062024");
         },
         {}},
        {"born tomorrow",
         [](Declaration& d) { Put(d, "birth_date", "02062024"); },
         {"error birth_date 105: 02.06.2024 is after today"}},
        {"document issued tomorrow",
         [](Declaration& d) { Put(d, "id_issued", "02062024"); },
         {"error id_issued 205: 02.06.2024 is after today"}},
        {"a letter O in a date",
         [](Declaration& d) { Put(d, "birth_date", "0102199О"); },
         {"error birth_date 112: \"О\" is not a digit"}},
        // Order of dates.
        {"valid until the day of issue",
         [](Declaration& d) { Put(d, "id_valid_until", "01012015"); },
         {"warning id_valid_until 213: 01.01.2015 is not after the date of issue, 01.01.2015"}},
        {"stay until before the entry",
         [](Declaration& d) { Put(d, "stay_until", "31052024"); },
         {"error stay_until 293 with entry_date: the stay ends (31.05.2024) before the date of entry (01.06.2024)"}},
        {"departure before the entry",
         [](Declaration& d) { Put(d, "departure_date", "31052024"); },
         {"error departure_date 501 with entry_date: the date of departure (31.05.2024) is before the date of entry "
          "(01.06.2024)"}},
        {"a passport that had expired before the entry",
         [](Declaration& d) { Put(d, "id_valid_until", "14052024"); },
         {"error id_valid_until 213 with entry_date: the identity document expired (14.05.2024) before the date of "
          "entry (01.06.2024)"}},
        {"a visa that had expired before the entry",
         [](Declaration& d) { Put(d, "stay_doc_valid_until", "31052024"); },
         {"error stay_doc_valid_until 245 with entry_date: the document for the stay expired (31.05.2024) before the "
          "date of entry (01.06.2024)",
          "warning stay_until 293 with stay_doc_valid_until: the stay (until 15.06.2024) outlasts the document for "
          "the stay (valid until 31.05.2024)"}},
        {"a stay past the visa",
         [](Declaration& d) { Put(d, "stay_doc_valid_until", "10062024"); },
         {"warning stay_until 293 with stay_doc_valid_until: the stay (until 15.06.2024) outlasts the document for "
          "the stay (valid until 10.06.2024)"}},
        {"a passport issued after the entry",
         [](Declaration& d) { Put(d, "entry_date", "01052024"); Put(d, "id_issued", "02052024"); },
         {"error id_issued 205 with entry_date: the identity document was issued (02.05.2024) after the date of "
          "entry (01.05.2024)"}},
        {"a visa issued before the birth",
         [](Declaration& d) { Put(d, "stay_doc_issued", "01011989"); },
         {"error stay_doc_issued 237 with birth_date: the document for the stay was issued (01.01.1989) before the "
          "date of birth (01.02.1990)"}},
        {"a year of birth after the entry's",
         [](Declaration& d) {
             // A year alone stands in the last four of the eight boxes, so the problem points to
             // 105 + 4 = 109. The passport is moved to 01.01.2024, which is not before the birth
             // year 2024 but is after this entry, and so gives the second error.
             Put(d, "entry_date", "01062023");
             Put(d, "birth_date", "    2024");
             Put(d, "id_issued", "01012024");
         },
         {"error birth_date 109 with entry_date: the date of birth (2024) is after the date of entry (01.06.2023)",
          "error id_issued 205 with entry_date: the identity document was issued (01.01.2024) after the date of "
          "entry (01.06.2023)"}},
        {"departure earlier than stay-until: no copy to keep",
         [](Declaration& d) { Put(d, "departure_date", "10062024"); },
         {}},
        // Marks.
        {"no sex marked",
         [](Declaration& d) { Unmark(d, "sex"); },
         {"error sex 113: no box is marked; mark one"}},
        {"both sexes marked",
         [](Declaration& d) { Mark(d, "sex", "female"); },
         {"error sex 113: 2 boxes are marked; mark one"}},
        {"a Cyrillic Х marks", [](Declaration& d) { Mark(d, "sex", "male", "Х"); }, {}},
        {"a small x marks", [](Declaration& d) { Mark(d, "sex", "male", "x"); }, {}},
        {"a V is a mark, but not the form's",
         [](Declaration& d) { Mark(d, "sex", "male", "V"); },
         {"warning sex 113: a box is marked with \"V\"; mark it with X"}},
        {"no purpose",
         [](Declaration& d) { Unmark(d, "purpose"); },
         {"error purpose 253: no box is marked; mark one"}},
        {"two purposes",
         [](Declaration& d) { Mark(d, "purpose", "work"); },
         {"error purpose 253: 2 boxes are marked; mark one"}},
        {"a visa", [](Declaration& d) { Mark(d, "stay_doc", "visa"); }, {}},
        {"a visa and a residence permit",
         [](Declaration& d) {
             // The valid declaration marks no document for the stay, and that is allowed; one mark
             // is allowed too. Two are an error, reported at the group's first box, 221, whichever
             // two they are.
             Mark(d, "stay_doc", "visa");
             Mark(d, "stay_doc", "residence");
         },
         {"error stay_doc 221: 2 boxes are marked; mark one"}},
        {"no host type",
         [](Declaration& d) { Unmark(d, "host_type"); },
         {"error host_type 163: no box is marked; mark one"}},
        {"both host types",
         [](Declaration& d) { Mark(d, "host_type", "organisation"); },
         {"error host_type 163: 2 boxes are marked; mark one"}},
        // Digits.
        {"a letter in the telephone",
         [](Declaration& d) { Put(d, "stay_phone", "4951X34567"); },
         {"error stay_phone 157: \"X\" is not a digit"}},
        // INN.
        {"an organisation without name and INN",
         [](Declaration& d) {
             // With the organisation marked, its name and INN both become required. The two
             // problems come in form order, box 437 before box 489.
             Unmark(d, "host_type");
             Mark(d, "host_type", "organisation");
             Put(d, "host_inn", "");
         },
         {"error org_name 437: must be filled in for an organisation",
          "error host_inn 489: must be filled in for an organisation"}},
        {"an organisation with a valid INN",
         [](Declaration& d) {
             // The last digit of a 10-digit INN is a weighted sum of the first nine, modulo 11 and
             // then modulo 10. For 7707083893 the sum is 267, and 267 modulo 11 is 3, the last
             // digit. The next row ends in 4 and therefore fails.
             Unmark(d, "host_type");
             Mark(d, "host_type", "organisation");
             Put(d, "org_name", "ООО РОМАШКА");
             Put(d, "host_inn", "7707083893");
         },
         {}},
        {"an organisation's INN with a wrong check digit",
         [](Declaration& d) {
             Unmark(d, "host_type");
             Mark(d, "host_type", "organisation");
             Put(d, "org_name", "ООО РОМАШКА");
             Put(d, "host_inn", "7707083894");
         },
         {"error host_inn 489: 7707083894 is not a valid INN: its check digits are wrong"}},
        {"an organisation with a person's INN",
         [](Declaration& d) {
             // The INN is left alone on purpose: the person's 12 digits stay in place. The length
             // is told in place of the check digits, so the row has one INN problem and not two.
             Unmark(d, "host_type");
             Mark(d, "host_type", "organisation");
             Put(d, "org_name", "ООО РОМАШКА");
         },
         {"error host_inn 489: an organisation's INN has 10 digits, not 12"}},
        {"a person's INN, 11th digit wrong",
         [](Declaration& d) { Put(d, "host_inn", "500100732269"); },
         {"error host_inn 489: 500100732269 is not a valid INN: its check digits are wrong"}},
        {"a person's INN, 12th digit wrong",
         [](Declaration& d) { Put(d, "host_inn", "500100732258"); },
         {"error host_inn 489: 500100732258 is not a valid INN: its check digits are wrong"}},
        {"another valid person's INN", [](Declaration& d) { Put(d, "host_inn", "781100086042"); }, {}},
        {"a person with an organisation's INN",
         [](Declaration& d) { Put(d, "host_inn", "7707083893"); },
         {"error host_inn 489: a person's INN has 12 digits, not 10"}},
        {"an INN with a gap",
         [](Declaration& d) { Put(d, "host_inn", "77070 83893"); },
         {"error host_inn 494: has an empty box between its digits"}},
        {"an INN with a letter",
         [](Declaration& d) { Put(d, "host_inn", "77О7083893"); },
         {"error host_inn 491: \"О\" is not a digit"}},
        // Letters.
        {"a Latin surname",
         [](Declaration& d) { Put(d, "surname", "IVANOV"); },
         {"warning surname 1: Latin letters: the form asks for Russian capitals"}},
        {"a Latin C among Cyrillic ones",
         [](Declaration& d) { Put(d, "host_surname", "ПЕТРОВC"); },
         {"warning host_surname 171: Latin letters: the form asks for Russian capitals"}},
        {"Latin in a document number and a house: allowed",
         [](Declaration& d) {
             // The same Latin letters would bring a warning in a surname. Document numbers and
             // houses may contain them, so the letter rule must not be widened to these fields.
             Put(d, "id_number", "AB1234567");
             Put(d, "stay_house", "12B");
         },
         {}},
        {"digits in the place of birth",
         [](Declaration& d) { Put(d, "birth_place", "122026ИЯ"); },
         {"warning birth_place 148: digits in a name: names are written in letters"}},
        {"a Belarusian or Uzbek letter in a surname",
         [](Declaration& d) { Put(d, "surname", "ТЎХТАЕВ"); },
         {"warning surname 2: \"Ў\" is not a letter of the Russian alphabet"}},
        {"a Ukrainian letter and a digit in a street, each in its box",
         [](Declaration& d) { Put(d, "host_street", "ҐРУШЕВСЬКОГО 5"); },
         {"warning host_street 376: \"Ґ\" is not a letter of the Russian alphabet",
          "warning host_street 389: digits in a name: names are written in letters"}},
        {"Ё is a Russian letter", [](Declaration& d) { Put(d, "surname", "ЁЛКИНА"); }, {}},
        {"digits where names are not asked for: allowed",
         [](Declaration& d) {
             // The counterpart of the digits in the place of birth: these fields are not names, so
             // digits in them bring no warning.
             Put(d, "id_type", "ПАСПОРТ 2");
             Put(d, "profession", "ЭЛЕКТРИК 5 РАЗРЯДА");
             Put(d, "stay_house", "12");
         },
         {}},
        // Tear-off parts.
        {"tear-off surname differs",
         [](Declaration& d) { Put(d, "tear1_surname", "ИВАНОВА"); },
         {"warning tear1_surname 440: differs from Фамилия on list_1, which it repeats"},
         false},
        {"tear-off sex not marked",
         [](Declaration& d) { Unmark(d, "tear1_sex"); },
         {"warning tear1_sex 546: differs from Пол on list_1, which it repeats"},
         false},
        {"tear-off address empty",
         [](Declaration& d) { Put(d, "tear1_stay_city", ""); },
         {"warning tear1_stay_city 640: differs from Город или населенный пункт on list_2, which it repeats"},
         false},
        {"tear-off mark with the other X",
         [](Declaration& d) { Mark(d, "tear1_sex", "male", "Х"); },
         {},
         false},
    };
    return cases;
}

// The parameter is an index into the table and not the row itself, so a row's name and its
// function are looked up when needed.
class Rules : public ::testing::TestWithParam<std::size_t> {};

TEST_P(Rules, FindExactlyTheExpectedProblems) {
    const Case& c = Cases()[GetParam()];
    Declaration d = ValidDeclaration();
    c.change(d);
    // Without this step, a changed surname or sex would also differ from its repeat on the
    // tear-off parts and add warnings that the row does not expect.
    if (c.syncCopies)
        SyncCopies(d);
    // Compares the lists element by element, so the wording, the box, the order and the number of
    // problems all have to match.
    EXPECT_EQ(Found(d), c.expected) << c.name;
}

// The range runs from 0 up to, but not including, the number of rows, so a new row becomes a test
// without any change here.
INSTANTIATE_TEST_SUITE_P(Check, Rules, ::testing::Range(std::size_t(0), Cases().size()),
                         [](const auto& info) {
                             std::string name;
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names, so "id number empty" becomes "id_number_empty". The names
                             // must also be unique: two rows that differ in punctuation alone
                             // would end up the same. The cast is needed because isalnum is
                             // undefined for negative values, which the bytes of Cyrillic letters
                             // can be where char is signed.
                             for (char ch : std::string(Cases()[info.param].name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// Dates against each other: two dates set on the valid declaration (entry 01.06.2024, birth
// 01.02.1990, passport issued 01.01.2015 and valid until 01.01.2025, stay until and departure
// 15.06.2024), and the problems that must come of them: severity, the field and box gone to,
// the other field named. Each message names both dates.
TEST(Check, DatesComparedInPairs) {
    // One row sets date A, then date B, then the optional mark. The expected strings have no
    // message and no "with", unlike those of Found; the messages are tested separately in the
    // loop.
    const struct {
        const char* keyA;
        const char* dateA;
        // Often this repeats the date the valid declaration already has. It is still worth giving,
        // because the message test looks just at dates named in the row.
        const char* keyB;
        const char* dateB;
        // The kind of document matters: one issued after the entry is an error for a visa and also
        // when nothing is marked, but not for a residence or temporary permit.
        const char* stayDoc; // the stay document's mark, or ""
        // The box shows which part is at fault. A whole date points to its first box, a year alone
        // to its fifth, and a missing part to where that part begins: the entry "0106" lacks its
        // year, so 285 + 4 = 289.
        std::vector<std::string> expected;
    } pairs[] = {
        {"id_valid_until", "31052024", "entry_date", "01062024", "", {"error id_valid_until 213 entry_date"}},
        {"id_valid_until", "01062024", "entry_date", "01062024", "", {}},
        // Stay until, 15.06.2024, outlasts either visa.
        {"stay_doc_valid_until", "31052024", "entry_date", "01062024", "visa",
         {"error stay_doc_valid_until 245 entry_date", "warning stay_until 293 stay_doc_valid_until"}},
        {"stay_doc_valid_until", "01062024", "entry_date", "01062024", "visa",
         {"warning stay_until 293 stay_doc_valid_until"}},
        {"stay_doc_valid_until", "14062024", "stay_until", "15062024", "visa",
         {"warning stay_until 293 stay_doc_valid_until"}},
        {"stay_doc_valid_until", "15062024", "stay_until", "15062024", "visa", {}},
        {"id_issued", "02052024", "entry_date", "01052024", "", {"error id_issued 205 entry_date"}},
        {"id_issued", "01052024", "entry_date", "01052024", "", {}},
        {"stay_doc_issued", "02052024", "entry_date", "01052024", "visa", {"error stay_doc_issued 237 entry_date"}},
        {"stay_doc_issued", "02052024", "entry_date", "01052024", "", {"error stay_doc_issued 237 entry_date"}},
        // Residence permits are issued in Russia, after the entry.
        {"stay_doc_issued", "02052024", "entry_date", "01052024", "residence", {}},
        {"stay_doc_issued", "02052024", "entry_date", "01052024", "temporary", {}},
        {"id_issued", "31011990", "birth_date", "01021990", "", {"error id_issued 205 birth_date"}},
        {"id_issued", "01021990", "birth_date", "01021990", "", {}},
        {"stay_doc_issued", "31011990", "birth_date", "01021990", "residence", {"error stay_doc_issued 237 birth_date"}},
        // A year of birth alone is compared by its year.
        {"id_issued", "31121989", "birth_date", "    1990", "", {"error id_issued 205 birth_date"}},
        {"id_issued", "01011990", "birth_date", "    1990", "", {}},
        // (and the passport, issued in 2015, before the birth)
        {"birth_date", "    2024", "entry_date", "31122023", "",
         {"error birth_date 109 entry_date", "error id_issued 205 birth_date"}},
        {"birth_date", "    2024", "entry_date", "01012024", "", {"error id_issued 205 birth_date"}},
        // A whole birth date after the entry; the passport issued before it follows.
        {"birth_date", "02052024", "entry_date", "01052024", "",
         {"error birth_date 105 entry_date", "error id_issued 205 birth_date"}},
        {"stay_until", "31052024", "entry_date", "01062024", "", {"error stay_until 293 entry_date"}},
        {"stay_until", "01062024", "entry_date", "01062024", "", {}},
        {"departure_date", "31052024", "entry_date", "01062024", "", {"error departure_date 501 entry_date"}},
        // The host's document is not the guest's: the entry says nothing of it.
        {"host_id_valid_until", "31052024", "entry_date", "01062024", "", {}},
        // Only whole, real dates are compared: the date's own problem is told, nothing more.
        {"id_valid_until", "31022024", "entry_date", "01062024", "", {"error id_valid_until 213"}},
        {"id_valid_until", "  052024", "entry_date", "01062024", "", {"error id_valid_until 213"}},
        {"id_valid_until", "01012020", "entry_date", "32062024", "", {"error entry_date 285"}},
        {"stay_until", "31052024", "entry_date", "0106", "", {"error entry_date 289"}},
    };
    for (const auto& c : pairs) {
        const std::string what = std::string(c.keyA) + " " + c.dateA + ", " + c.keyB + " " + c.dateB + " " + c.stayDoc;
        Declaration d = ValidDeclaration();
        Put(d, c.keyA, c.dateA);
        Put(d, c.keyB, c.dateB);
        // Tests the first character, so the empty string means that no box is marked. Calling Mark
        // with it would ask for a choice that the row does not name.
        if (*c.stayDoc)
            Mark(d, "stay_doc", c.stayDoc);
        // Done after both dates and the mark are set, so that the tear-off parts repeat the final
        // values and add no warnings of their own.
        SyncCopies(d);
        std::vector<std::string> found;
        for (const Problem& p : CheckDeclaration(d, kToday)) {
            found.push_back((p.severity == Severity::Error ? "error " : "warning ") + std::string(p.field->key) + " " +
                            std::to_string(p.box) + (p.other ? " " + std::string(p.other->key) : ""));
            // A problem without a second field concerns one date by itself, such as 31.02.2024, so
            // there is no pair of dates to look for in its message.
            if (!p.other)
                continue;
            // Both dates in the message, as the boxes show them (a year alone as the year).
            for (const Field* f : {p.field, p.other}) {
                // Finds the date this row gave to the field, if it gave one. In the row with birth
                // year 2024, the passport's problem names a date of issue that the row did not
                // set, so that half is skipped while the birth year is still looked for.
                const char* date = f->key == c.keyA ? c.dateA : f->key == c.keyB ? c.dateB : nullptr;
                if (!date)
                    continue; // the declaration's own, not set here
                QString text = QString::fromLatin1(date).trimmed();
                // Eight characters are a whole date and get their dots: "31052024" becomes
                // "31.05.2024". A year alone has been trimmed from "    2024" to "2024" and is
                // looked for as it stands.
                if (text.size() == 8)
                    text = text.left(2) + "." + text.mid(2, 2) + "." + text.mid(4);
                EXPECT_TRUE(p.message.contains(text)) << what << ": " << p.message.toStdString();
            }
        }
        // Compared once per row, after all its problems are gathered. A row that expects an empty
        // list fails on anything found.
        EXPECT_EQ(found, c.expected) << what;
    }
}

TEST(Check, ABlankFormNeedsEveryRequiredFieldAndNothingElse) {
    std::vector<std::string> keys;
    // A default declaration is blank on the tear-off parts too, so these agree with the empty
    // fields they repeat and no warning of a difference comes up.
    for (const Problem& p : CheckDeclaration(Declaration{}, kToday)) {
        EXPECT_EQ(p.severity, Severity::Error);
        // With nothing filled in, a problem can point just to the start of its field. For the date
        // of birth that is box 105, not the year's box 109.
        EXPECT_EQ(p.box, p.field->FirstBox());
        keys.emplace_back(p.field->key);
    }
    // Eighteen fields in form order. The street stands for "street or house", so the house is not
    // listed. The organisation's name and INN are missing because no organisation is marked, while
    // the host's surname and given names are asked for even before a host type is chosen.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "surname", "given_names", "citizenship", "birth_date", "sex", "id_type", "id_number",
                        "id_issued", "purpose", "entry_date", "stay_until", "stay_region", "stay_city",
                        "stay_street", "host_type", "host_surname", "host_given_names", "departure_date"}));
}

TEST(Check, ALineNamesTheFileSeverityBoxesLabelAndMessage) {
    Declaration d = ValidDeclaration();
    // An impossible day is chosen because it gives one problem and no more: the date is not
    // compared with the passport or the entry.
    Put(d, "birth_date", "31021990");
    SyncCopies(d);
    const std::vector<Problem> problems = CheckDeclaration(d, kToday);
    // Stops the test here when the count is wrong, because the next lines read the first element.
    ASSERT_EQ(problems.size(), 1u);
    // The line shows the field's full range, 105-112, though the problem itself points to a single
    // box. The label is Cyrillic, so the expected text is read as UTF-8.
    EXPECT_EQ(ProblemLine(QStringLiteral("anna.brg"), problems[0]),
              QString::fromUtf8("anna.brg: error: list_1 105-112 Дата рождения: 31.02.1990 is not a date"));
    // FindField returns a pointer that is dereferenced at once, so the key has to be one the field
    // table knows.
    EXPECT_EQ(FieldPlace(*FindField("org_name")), QStringLiteral("list_2 437-488"));
    // A group of marks is given as a range like a text field, from the first choice's box to the
    // last.
    EXPECT_EQ(FieldPlace(*FindField("stay_doc")), QStringLiteral("list_1 221-223"));
    EXPECT_EQ(ErrorCount(problems), 1);
}

TEST(Check, InnCheckDigits) {
    // Both lengths are covered: 10 digits with one check digit, and 12 with two. For 500100732259
    // the first sum is 148, or 5 modulo 11, which is the 11th digit; the second, which includes
    // that 5, is 141, or 9 modulo 11, the 12th.
    for (const char* valid : {"7707083893", "7830002293", "500100732259", "781100086042"})
        EXPECT_TRUE(InnCheckDigitsValid(QString::fromLatin1(valid))) << valid;
    // The first three have a wrong digit in the last, 12th and 11th place. The others have 9 or 11
    // digits, nothing at all, or a letter among ten characters: these must give false, so callers
    // need not test the form of the text first.
    for (const char* invalid :
         {"7707083894", "500100732258", "500100732269", "770708389", "77070838930", "", "77070838a3"})
        EXPECT_FALSE(InnCheckDigitsValid(QString::fromLatin1(invalid))) << invalid;
}

} // namespace
