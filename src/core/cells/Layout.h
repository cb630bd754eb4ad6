#pragma once
// Where every cell of the two sheets lies over the printed boxes, in pixels of the
// 1240 x 1753 on-screen sheet picture (whose origin is also the client area's).
#include <array>
#include <cstdint>
#include <span>

constexpr int kSheet1Cells = 731;
constexpr int kSheet2Cells = 578;
constexpr int kCellWidth = 22;
constexpr int kCellHeight = 28;
constexpr int kSheetWidth = 1240;
constexpr int kSheetHeight = 1753;

constexpr int CellCount(int sheet) { return sheet == 1 ? kSheet1Cells : kSheet2Cells; }

struct CellRect {
    std::int32_t Left, Top, Right, Bottom;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

// Boxes of a row sit on this column grid; the halving truncates toward zero on purpose,
// which is what makes the negative columns mirror the positive ones.
constexpr int GridLeft(int col) { return 149 + 30 * col - (col / 2); }

// Two rows of sheet 1 were printed with the halving term one column off the grid.
enum class RunRule { Grid, OwnA, OwnB };

struct Run {
    int first, last; // cell indices, 1-based within the sheet
    int top;
    int col0;        // column of the first cell (grid runs and, for the artwork, own-rule runs)
    RunRule rule;
    const char* label; // the printed label of the field, UTF-8
};

std::span<const Run> SheetRuns(int sheet);

// The run that holds cell `index` of the sheet, or nullptr outside 1..CellCount(sheet).
[[nodiscard]] const Run* RunOf(int sheet, int index);

// Left of cell `index` within `run`.
int RunCellLeft(const Run& run, int index);

// Every cell's rectangle, element 0 unused so that [i] is cell i.
std::array<CellRect, kSheet1Cells + 1> Sheet1Layout();
std::array<CellRect, kSheet2Cells + 1> Sheet2Layout();
CellRect LayoutRect(int sheet, int index);
// The sheet's rectangles in index order: element 0 is cell 1.
[[nodiscard]] std::span<const CellRect> SheetRects(int sheet);
