#pragma once
// When a notification of arrival is due: a number of working days after the guest arrives.
// Working days are Monday to Friday, without Russia's fixed non-working holidays; the days a
// year's government decree moves are the user's to add.
#include <QDate>
#include <QList>

struct WorkCalendar {
    QList<QDate> daysOff;     // moved days off, beside the fixed holidays (a Friday after one)
    QList<QDate> workingDays; // weekend days worked instead (a Saturday a decree makes one)
};

// A host's period: hotels notify within 1 working day of arrival, other hosts within 7.
struct DeadlineRule {
    int days = 1;
    WorkCalendar calendar;
};
inline constexpr int kHotelDays = 1;
inline constexpr int kOtherHostDays = 7;

// 1-8 January, 23 February, 8 March, 1 and 9 May, 12 June, 4 November.
[[nodiscard]] bool IsFixedHoliday(QDate day);
[[nodiscard]] bool IsWorkingDay(QDate day, const WorkCalendar& calendar = {});
// The last day a notice for a guest who arrived on `arrival` may go out: the `days`-th
// working day after the day of arrival (hotels 1, other hosts 7). Invalid for an invalid
// arrival or a period below 1.
[[nodiscard]] QDate DueDate(QDate arrival, int days, const WorkCalendar& calendar = {});
// Not notified and past its due date on `today`; never for a guest yet to arrive.
[[nodiscard]] bool IsOverdue(QDate arrival, int days, QDate today, const WorkCalendar& calendar = {});
