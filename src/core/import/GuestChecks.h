#pragma once
// What each guest's form still lacks before anything is written: each row's form checked as
// the form's check (F7) checks it, and what the list as a whole lacks, in one line.
#include "check/Check.h"
#include "import/GuestsCsv.h"

#include <QString>
#include <utility>
#include <vector>

// The problems of the form the guest becomes, the group's values and the host's part in it.
[[nodiscard]] std::vector<Problem> CheckGuest(const GuestsImport& list, const Guest& guest);

// Whether `problem` is its field left empty on `texts` (a required field no value reached).
[[nodiscard]] bool LeftEmpty(const Declaration& texts, const Problem& problem);

// A problem as a list's row tells it: "«Date of entry»: must be filled in", the field by its
// column title, a warning saying so.
[[nodiscard]] QString GuestProblemText(const Problem& problem);

struct ListReadiness {
    int forms = 0;
    int ready = 0; // forms the check finds no error in
    // Required fields left empty, with how many forms lack each.
    std::vector<std::pair<const Field*, int>> empty;
    int otherErrors = 0; // forms with an error that is not an empty field
};

// One more form, `problems` being its check's.
void Tally(ListReadiness& readiness, const Declaration& texts, const std::vector<Problem>& problems);
// Every guest of the list checked.
[[nodiscard]] ListReadiness Readiness(const GuestsImport& list);

// "2 forms ready to print; forms without «Date of entry»: 4, «Purpose of the visit»: 4, …; give
// them with --set KEY=VALUE", the most lacked first: `keys` adds each field's key, `how` says
// how to give them.
[[nodiscard]] QString ReadinessText(const ListReadiness& readiness, bool keys, const QString& how);
