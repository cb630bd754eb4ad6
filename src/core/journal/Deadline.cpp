#include "journal/Deadline.h"

namespace {

struct MonthDay {
    int month, day;
};

// The Labour Code's fixed holidays; the decrees that move them to other days change every
// year, so those come from the calendar.
constexpr MonthDay kHolidays[] = {
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8},
    {2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4},
};

// However long a period a host sets, a year holds well over this many working days: the
// count below never walks far, whatever calendar it is given.
constexpr int kLongestWalk = 3 * 366;

} // namespace

bool IsFixedHoliday(QDate day) {
    // The month and day worked out once: each of QDate's month() and day() does it afresh.
    int month = 0, dayOfMonth = 0;
    day.getDate(nullptr, &month, &dayOfMonth);
    for (const MonthDay& h : kHolidays)
        if (month == h.month && dayOfMonth == h.day)
            return true;
    return false;
}

bool IsWorkingDay(QDate day, const WorkCalendar& calendar) {
    if (calendar.workingDays.contains(day))
        return true;
    // The weekend first: it settles two days of seven without a look at any list.
    if (day.dayOfWeek() > 5)
        return false;
    return !IsFixedHoliday(day) && !calendar.daysOff.contains(day);
}

QDate DueDate(QDate arrival, int days, const WorkCalendar& calendar) {
    if (!arrival.isValid() || days < 1)
        return {};
    QDate day = arrival;
    for (int walked = 0, counted = 0; walked < kLongestWalk; ++walked) {
        day = day.addDays(1);
        if (IsWorkingDay(day, calendar) && ++counted == days)
            return day;
    }
    // A calendar that takes every day off: the period's days as calendar days.
    return arrival.addDays(days);
}

bool IsOverdue(QDate arrival, int days, QDate today, const WorkCalendar& calendar) {
    if (!arrival.isValid() || arrival > today)
        return false;
    const QDate due = DueDate(arrival, days, calendar);
    return due.isValid() && today > due;
}
