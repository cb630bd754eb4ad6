#pragma once
// A passport's, identity card's or visa's machine-readable zone (ICAO Doc 9303) read from
// text as a reader types it, a user pastes it or an OCR gives it. Every check digit must
// hold; a zone whose check digit fails is refused, naming the field, because a wrong
// document number or birth date on the form is worse than none.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

enum class MrzFormat { None, TD1, TD2, TD3, MrvA, MrvB };
enum class MrzSex { None, Male, Female };

// A birth date may lack its day and month (`<<` in the zone) or be unknown altogether.
struct MrzDate {
    int year = 0;  // four digits; 0: unknown
    int month = 0; // 0: unknown
    int day = 0;   // 0: unknown
    [[nodiscard]] QDate Date() const { return month && day ? QDate(year, month, day) : QDate(); }
    [[nodiscard]] bool YearOnly() const { return year && !(month && day); }
    friend bool operator==(const MrzDate&, const MrzDate&) = default;
};

struct MrzZone {
    MrzFormat format = MrzFormat::None;
    QString documentCode;   // "P", "PT", "I", "ID", "V"...
    QString issuingState;   // "UTO", "D" for Germany
    QString surname;        // as the zone has it, `<` as spaces: "VAN DER BERG"
    QString givenNames;     // "ANNA MARIA"; empty when the zone has only the primary identifier
    QString documentNumber; // whole, a long TD1 number's continuation included
    QString nationality;
    MrzDate birthDate;
    MrzSex sex = MrzSex::None;
    QDate expiry;           // invalid when the zone leaves it out
    QString optionalData;   // TD3: the personal number; TD1: both optional fields, a space between
    QStringList lines;      // the zone as accepted: each line its full width, corrections made
    QStringList corrections; // each character read otherwise, for the user to see: "document number: O as 0"
    QString error;          // why the zone was refused; empty when accepted

    [[nodiscard]] bool Accepted() const { return error.isEmpty() && format != MrzFormat::None; }
};

// Longer text is refused at once: a zone is at most 90 characters and a little noise.
inline constexpr qsizetype kMrzMaxText = 1024;

// Reads the zone in `text`. Two-digit years: a birth date is never after `today`, an expiry
// is at most 20 years after it. Bounded work for any text.
[[nodiscard]] MrzZone ReadMrz(QStringView text, QDate today);

// A zone's character in either case: A-Z, 0-9 or the filler `<`.
[[nodiscard]] bool IsMrzCharacter(QChar c);
// One line that reads as a zone's, spaces, tabs and CR aside: of a zone line's width give or
// take the fillers readers add or drop, with a filler, and nothing but zone characters.
[[nodiscard]] bool IsMrzLine(QStringView line);

// Whether `text` is two or three lines that read as a zone (a paste of one), whether or not
// its check digits hold: what the person meant was a passport, not 88 boxes of it.
[[nodiscard]] bool LooksLikeMrz(QStringView text);

// ICAO's check digit (weights 7, 3, 1; 0-9, A-Z as 10-35, `<` as 0) of zone characters;
// -1 when `chars` holds anything else.
[[nodiscard]] int MrzCheckDigit(QStringView chars);

// The format's English name for people: "TD3 (passport)".
[[nodiscard]] QString MrzFormatName(MrzFormat format);
