/*
 * Checks the computed cell boxes of sheets 1 and 2 against samples known in advance and against
 * each other. The samples must match exactly, the runs must number the cells from 1 without a gap,
 * and the whole-sheet arrays must keep one box size, stay on the sheet and leave no two boxes
 * overlapping. The tests share nothing but the constant table, so their order does not matter.
 */
#include "cells/Layout.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    int sheet, index;
    CellRect rect;
};

// Boxes the printed form puts at known places, including the two rows printed off the grid
// and the negative columns whose halving truncates toward zero.
const Expected kKnownCells[] = {
    {1, 1, {149, 269, 171, 297}},   {1, 2, {178, 269, 200, 297}},    {1, 35, {1152, 269, 1174, 297}},
    {1, 37, {179, 311, 201, 339}},  {1, 378, {208, 1012, 230, 1040}}, {1, 396, {179, 1054, 201, 1082}},
    {1, 397, {209, 1054, 231, 1082}}, {1, 414, {710, 1054, 732, 1082}}, {1, 708, {119, 1598, 141, 1626}},
    {1, 113, {739, 393, 761, 421}},  {1, 546, {769, 1335, 791, 1363}}, {1, 731, {592, 1640, 614, 1668}},
    {2, 1, {208, 270, 230, 298}},   {2, 578, {1152, 1316, 1174, 1344}}, {2, 461, {60, 973, 82, 1001}},
    {2, 462, {90, 973, 112, 1001}}, {2, 463, {119, 973, 141, 1001}},  {2, 464, {149, 973, 171, 1001}},
    {2, 465, {179, 973, 201, 1001}}, {2, 137, {119, 435, 141, 463}},  {2, 411, {119, 860, 141, 888}},
    {2, 489, {119, 1015, 141, 1043}}, {2, 163, {887, 490, 909, 518}}, {2, 164, {1034, 490, 1056, 518}},
    {2, 503, {975, 1234, 997, 1262}}, {2, 504, {1005, 1234, 1027, 1262}}, {2, 505, {1064, 1234, 1086, 1262}},
};

TEST(Layout, KnownCellsLieOnTheirBoxes) {
    for (const auto& e : kKnownCells)
        EXPECT_EQ(LayoutRect(e.sheet, e.index), e.rect) << "sheet " << e.sheet << " cell " << e.index;
}

TEST(Layout, GridLeftTruncatesTowardZero) {
    // Two columns take 59 units, so steps alternate between 30 and 29, except that both steps
    // around column 0 are 30: 119, 149, 179. A formula that rounds down on both sides would miss
    // column -1 or column 1.
    const std::pair<int, int> cases[] = {{-3, 60}, {-2, 90}, {-1, 119}, {0, 149}, {1, 179},
                                         {2, 208}, {3, 238}, {4, 267}, {34, 1152}};
    for (auto [col, left] : cases)
        EXPECT_EQ(GridLeft(col), left) << "column " << col;
}

TEST(Layout, RunsCoverEveryIndexOnceInReadingOrder) {
    for (int sheet : {1, 2}) {
        int next = 1;
        int lastTop = 0;
        // The leading :: is needed: plain Run inside a test body finds the member function of
        // testing::Test.
        for (const ::Run& run : SheetRuns(sheet)) {
            EXPECT_EQ(run.first, next) << "sheet " << sheet;
            EXPECT_GE(run.last, run.first);
            // Equal tops are allowed, so one row may consist of several runs.
            EXPECT_GE(run.top, lastTop) << "rows go down the sheet";
            lastTop = run.top;
            next = run.last + 1;
        }
        EXPECT_EQ(next - 1, CellCount(sheet));
    }
    // Splitting a run in two would still pass the loop above; these counts catch it.
    EXPECT_EQ(SheetRuns(1).size(), 74u);
    EXPECT_EQ(SheetRuns(2).size(), 39u);
}

template <std::size_t N>
void ExpectNoOverlapAndFixedSize(const std::array<CellRect, N>& rects, int sheet) {
    // Index 0 is skipped because cell numbers start at 1.
    for (std::size_t i = 1; i < N; ++i) {
        const CellRect& a = rects[i];
        EXPECT_EQ(a.Right - a.Left, 22);
        EXPECT_EQ(a.Bottom - a.Top, 28);
        EXPECT_GE(a.Left, 0);
        EXPECT_LE(a.Right, kSheetWidth);
        EXPECT_LE(a.Bottom, kSheetHeight);
        for (std::size_t j = i + 1; j < N; ++j) {
            const CellRect& b = rects[j];
            // Boxes whose edges touch count as apart.
            const bool apart = a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
            ASSERT_TRUE(apart) << "sheet " << sheet << " cells " << i << " and " << j;
        }
    }
}

TEST(Layout, CellsOfASheetNeverOverlap) {
    ExpectNoOverlapAndFixedSize(Sheet1Layout(), 1);
    ExpectNoOverlapAndFixedSize(Sheet2Layout(), 2);
}

TEST(Layout, Sheet1StaysWithinItsPrintedArea) {
    const auto rects = Sheet1Layout();
    for (int i = 1; i <= kSheet1Cells; ++i) {
        EXPECT_GE(rects[i].Left, 119);
        EXPECT_LE(rects[i].Right, 1174);
        EXPECT_GE(rects[i].Top, 269);
        EXPECT_LE(rects[i].Bottom, 1668);
    }
}

} // namespace
