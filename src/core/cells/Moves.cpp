/*
 * Finds the box a focus move lands on, by field or by printed row. Field moves search a sorted
 * list of each sheet's first boxes, made once on first use; row moves compare pixel positions from
 * the layout. Boxes count from 1, which leaves 0 free to mean that there is nowhere to go.
 */
#include "cells/Moves.h"

#include "cells/Layout.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The sheet's fields by their first box; the table keeps them in form order, but a move
// should not depend on that.
std::vector<int> FieldStarts(int sheet) {
    std::vector<int> starts;
    for (const Field& field : Fields())
        if (field.sheet == sheet)
            starts.push_back(field.FirstBox());
    std::sort(starts.begin(), starts.end());
    return starts;
}

const std::vector<int>& Starts(int sheet) {
    static const std::vector<int> starts[2] = {FieldStarts(1), FieldStarts(2)};
    return starts[sheet == 1 ? 0 : 1];
}

} // namespace

// From box 107 of sheet 1, inside birth_date, the search passes that field's first box, 105, and
// stops at 113, the start of sex.
int NextFieldStart(int sheet, int index) {
    const Field* field = FieldAt(sheet, index);
    if (!field)
        return 0;
    const std::vector<int>& starts = Starts(sheet);
    const auto next = std::upper_bound(starts.begin(), starts.end(), field->FirstBox());
    return next == starts.end() ? 0 : *next;
}

// On sheet 1, box 107 goes to 105, and 105 itself to 71, where citizenship starts.
int FieldStartOrPrevious(int sheet, int index) {
    const Field* field = FieldAt(sheet, index);
    if (!field)
        return 0;
    if (index != field->FirstBox())
        return field->FirstBox();
    const std::vector<int>& starts = Starts(sheet);
    const auto here = std::lower_bound(starts.begin(), starts.end(), index);
    return here == starts.begin() ? 0 : *(here - 1);
}

// Only the sign of rows counts, so a call moves by one row at most. Box 71 of sheet 1, left edge
// 179, goes down to box 105 at 208.
int BoxInNextRow(int sheet, int index, int rows) {
    if (index < 1 || index > CellCount(sheet) || rows == 0)
        return 0;
    const CellRect from = LayoutRect(sheet, index);
    // The nearest row that way: the nearest top past this box's.
    int rowTop = 0;
    bool found = false;
    for (const Run& run : SheetRuns(sheet)) {
        const bool thatWay = rows < 0 ? run.top < from.Top : run.top > from.Top;
        if (thatWay && (!found || std::abs(run.top - from.Top) < std::abs(rowTop - from.Top))) {
            rowTop = run.top;
            found = true;
        }
    }
    if (!found)
        return 0;
    int best = 0;
    int bestDistance = 0;
    for (const Run& run : SheetRuns(sheet)) {
        if (run.top != rowTop)
            continue;
        for (int i = run.first; i <= run.last; ++i) {
            const int distance = std::abs(RunCellLeft(run, i) - from.Left);
            if (!best || distance < bestDistance ||
                (distance == bestDistance && RunCellLeft(run, i) < LayoutRect(sheet, best).Left)) {
                best = i;
                bestDistance = distance;
            }
        }
    }
    return best;
}
