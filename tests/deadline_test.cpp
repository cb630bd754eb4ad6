// When a notification is due: working days after arrival, Russia's fixed holidays, and the
// days a year's decree moves.
#include "journal/Deadline.h"

#include <gtest/gtest.h>

namespace {

QDate D(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

TEST(Deadline, ANoticeIsDueWorkingDaysAfterArrival) {
    const WorkCalendar none;
    const WorkCalendar moved{{D("2026-03-09")}, {}};         // 8 March on a Sunday, moved to Monday
    const WorkCalendar saturday{{}, {D("2026-12-19")}};      // a Saturday worked
    const struct {
        const char* what;
        const char* arrival;
        int days;
        const WorkCalendar& calendar;
        const char* due;
    } cases[] = {
        {"a Thursday arrival, by the next day", "2026-12-17", 1, none, "2026-12-18"},
        {"a Friday arrival, by Monday", "2026-12-18", 1, none, "2026-12-21"},
        {"a Saturday arrival, by Monday", "2026-12-19", 1, none, "2026-12-21"},
        {"over the New Year holidays", "2026-12-31", 1, none, "2027-01-11"},
        {"8 March on a Sunday is no day off by itself", "2026-03-06", 1, none, "2026-03-09"},
        {"the day off it moves to", "2026-03-06", 1, moved, "2026-03-10"},
        {"seven days across May", "2026-04-30", 7, none, "2026-05-12"},
        {"a Saturday worked", "2026-12-18", 1, saturday, "2026-12-19"},
        {"12 June and 4 November", "2026-06-11", 1, none, "2026-06-15"},
        {"no period", "2026-12-18", 0, none, ""},
        {"no arrival", "", 1, none, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DueDate(D(c.arrival), c.days, c.calendar), D(c.due)) << c.what;
}

TEST(Deadline, OverdueOnlyAfterTheDueDayAndNeverBeforeArrival) {
    const struct {
        const char* arrival;
        const char* today;
        int days;
        bool overdue;
    } cases[] = {
        {"2026-12-14", "2026-12-15", 1, false}, // the due day itself
        {"2026-12-14", "2026-12-16", 1, true},
        {"2026-12-14", "2026-12-16", 7, false},
        {"2027-01-12", "2026-12-21", 1, false}, // a form made early for a later arrival
        {"2026-12-18", "2026-12-19", 1, false}, // arrived on a Friday: the weekend does not count
        {"2026-12-18", "2026-12-22", 1, true},
        {"", "2026-12-22", 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOverdue(D(c.arrival), c.days, D(c.today)), c.overdue) << c.arrival << " on " << c.today;
}

TEST(Deadline, ACalendarOfOnlyDaysOffStillEnds) {
    WorkCalendar off;
    for (QDate day = D("2026-01-01"); day < D("2030-01-01"); day = day.addDays(1))
        off.daysOff << day;
    EXPECT_EQ(DueDate(D("2026-06-01"), 7, off), D("2026-06-08"));
}

} // namespace
