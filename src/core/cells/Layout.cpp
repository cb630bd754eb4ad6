/*
 * Turns box numbers into pixel rectangles on the sheet picture. Two constant tables list the
 * printed runs; a run gives the top, its rule gives the left edge of each box, and the size is
 * fixed. Rectangles can be had singly, by searching the runs, or for a whole sheet as an array,
 * and both ways use the same formula, so they agree. Each table runs from top to bottom with box
 * numbers rising without gaps.
 */
#include "cells/Layout.h"

namespace {

// clang-format off
// Each run with the label printed beside its boxes, as the status line names it.
constexpr Run kSheet1[] = {
    {1, 35, 269, 0, RunRule::OwnA, "Фамилия"},
    {36, 70, 311, 0, RunRule::Grid, "Имя, Отчество"},
    {71, 104, 352, 1, RunRule::Grid, "Гражданство, подданство"},
    {105, 106, 393, 2, RunRule::Grid, "Дата рождения: число"},
    {107, 108, 393, 6, RunRule::Grid, "Дата рождения: месяц"},
    {109, 112, 393, 9, RunRule::Grid, "Дата рождения: год"},
    {113, 113, 393, 20, RunRule::Grid, "Пол: мужской"},
    {114, 114, 393, 25, RunRule::Grid, "Пол: женский"},
    {115, 147, 434, 2, RunRule::Grid, "Место рождения: государство"},
    {148, 180, 476, 2, RunRule::Grid, "Место рождения: город или населенный пункт"},
    {181, 191, 518, 8, RunRule::Grid, "Документ, удостоверяющий личность: вид"},
    {192, 195, 518, 21, RunRule::Grid, "Документ, удостоверяющий личность: серия"},
    {196, 204, 518, 26, RunRule::Grid, "Документ, удостоверяющий личность: №"},
    {205, 206, 560, 1, RunRule::Grid, "Дата выдачи: число"},
    {207, 208, 560, 5, RunRule::Grid, "Дата выдачи: месяц"},
    {209, 212, 560, 8, RunRule::Grid, "Дата выдачи: год"},
    {213, 214, 560, 17, RunRule::Grid, "Срок действия: число"},
    {215, 216, 560, 21, RunRule::Grid, "Срок действия: месяц"},
    {217, 220, 560, 24, RunRule::Grid, "Срок действия: год"},
    {221, 221, 642, 0, RunRule::Grid, "Виза"},
    {222, 222, 642, 7, RunRule::Grid, "Вид на жительство"},
    {223, 223, 642, 17, RunRule::Grid, "Разрешение на временное проживание"},
    {224, 227, 642, 21, RunRule::Grid, "Документ на право пребывания: серия"},
    {228, 236, 642, 26, RunRule::Grid, "Документ на право пребывания: №"},
    {237, 238, 684, 1, RunRule::Grid, "Дата выдачи: число"},
    {239, 240, 684, 5, RunRule::Grid, "Дата выдачи: месяц"},
    {241, 244, 684, 8, RunRule::Grid, "Дата выдачи: год"},
    {245, 246, 684, 17, RunRule::Grid, "Срок действия: число"},
    {247, 248, 684, 21, RunRule::Grid, "Срок действия: месяц"},
    {249, 252, 684, 24, RunRule::Grid, "Срок действия: год"},
    {253, 253, 724, 4, RunRule::Grid, "Служебная"},
    {254, 254, 724, 7, RunRule::Grid, "Туризм"},
    {255, 255, 724, 12, RunRule::Grid, "Коммерческая"},
    {256, 256, 724, 15, RunRule::Grid, "Учеба"},
    {257, 257, 724, 18, RunRule::Grid, "Работа"},
    {258, 258, 724, 21, RunRule::Grid, "Частная"},
    {259, 259, 724, 24, RunRule::Grid, "Транзит"},
    {260, 282, 766, 0, RunRule::Grid, "Профессия"},
    {283, 284, 766, 33, RunRule::Grid, "Квалификация, стаж работы по специальности"},
    {285, 286, 808, 4, RunRule::Grid, "Дата въезда в РФ: число"},
    {287, 288, 808, 8, RunRule::Grid, "Дата въезда в РФ: месяц"},
    {289, 292, 808, 11, RunRule::Grid, "Дата въезда в РФ: год"},
    {293, 294, 808, 24, RunRule::Grid, "Срок пребывания до: число"},
    {295, 296, 808, 28, RunRule::Grid, "Срок пребывания до: месяц"},
    {297, 300, 808, 31, RunRule::Grid, "Срок пребывания до: год"},
    {301, 319, 850, 1, RunRule::Grid, "Сведения о законных представителях, строка 1"},
    {320, 338, 890, 1, RunRule::Grid, "Сведения о законных представителях, строка 2"},
    {339, 357, 930, 1, RunRule::Grid, "Сведения о законных представителях, строка 3"},
    {358, 376, 972, 1, RunRule::Grid, "Сведения о законных представителях, строка 4"},
    {377, 395, 1012, 1, RunRule::Grid, "Сведения о законных представителях, строка 5"},
    {396, 414, 1054, 1, RunRule::OwnB, "Сведения о законных представителях, строка 6"},
    {415, 433, 1096, 1, RunRule::Grid, "Сведения о законных представителях, строка 7"},
    {434, 468, 1210, 0, RunRule::Grid, "Фамилия"},
    {469, 503, 1252, 0, RunRule::Grid, "Имя, Отчество"},
    {504, 537, 1294, 1, RunRule::Grid, "Гражданство, подданство"},
    {538, 539, 1335, 2, RunRule::Grid, "Дата рождения: число"},
    {540, 541, 1335, 6, RunRule::Grid, "Дата рождения: месяц"},
    {542, 545, 1335, 9, RunRule::Grid, "Дата рождения: год"},
    {546, 546, 1335, 21, RunRule::Grid, "Пол: мужской"},
    {547, 547, 1335, 26, RunRule::Grid, "Пол: женский"},
    {548, 558, 1373, 8, RunRule::Grid, "Документ, удостоверяющий личность: вид"},
    {559, 562, 1373, 21, RunRule::Grid, "Документ, удостоверяющий личность: серия"},
    {563, 571, 1373, 26, RunRule::Grid, "Документ, удостоверяющий личность: №"},
    {572, 604, 1434, 2, RunRule::Grid, "Область, край, республика, АО"},
    {605, 639, 1474, 0, RunRule::Grid, "Район"},
    {640, 672, 1514, 2, RunRule::Grid, "Город или населенный пункт"},
    {673, 707, 1556, 0, RunRule::Grid, "Улица"},
    {708, 711, 1598, -1, RunRule::Grid, "Дом"},
    {712, 715, 1598, 5, RunRule::Grid, "Корпус"},
    {716, 719, 1598, 12, RunRule::Grid, "Строение"},
    {720, 723, 1598, 19, RunRule::Grid, "Квартира"},
    {724, 725, 1640, 5, RunRule::Grid, "Срок пребывания до: число"},
    {726, 727, 1640, 9, RunRule::Grid, "Срок пребывания до: месяц"},
    {728, 731, 1640, 12, RunRule::Grid, "Срок пребывания до: год"},
};

// Column 0 starts at pixel 149, and rows that begin further left have a negative column: -1 gives
// 119 and -3 gives 60. On either sheet, runs of one printed row must carry the same top and stand
// next to each other: the row list in cells/Places.cpp compares a run only with the last top it
// noted, and BoxInNextRow takes equal tops as one row.
constexpr Run kSheet2[] = {
    {1, 33, 270, 2, RunRule::Grid, "Область, край, республика, АО"},
    {34, 68, 311, 0, RunRule::Grid, "Район"},
    {69, 101, 352, 2, RunRule::Grid, "Город или населенный пункт"},
    {102, 136, 393, 0, RunRule::Grid, "Улица"},
    {137, 140, 435, -1, RunRule::Grid, "Дом"},
    {141, 144, 435, 5, RunRule::Grid, "Корпус"},
    {145, 148, 435, 12, RunRule::Grid, "Строение"},
    {149, 152, 435, 19, RunRule::Grid, "Квартира"},
    {153, 162, 435, 25, RunRule::Grid, "Тел."},
    {163, 163, 490, 25, RunRule::Grid, "Юр. лицо"},
    {164, 164, 490, 30, RunRule::Grid, "Физ. лицо"},
    {165, 199, 530, 0, RunRule::Grid, "Фамилия"},
    {200, 234, 572, 0, RunRule::Grid, "Имя, Отчество"},
    {235, 245, 614, 8, RunRule::Grid, "Документ, удостоверяющий личность: вид"},
    {246, 249, 614, 21, RunRule::Grid, "Документ, удостоверяющий личность: серия"},
    {250, 258, 614, 26, RunRule::Grid, "Документ, удостоверяющий личность: №"},
    {259, 260, 656, 1, RunRule::Grid, "Дата выдачи: число"},
    {261, 262, 656, 5, RunRule::Grid, "Дата выдачи: месяц"},
    {263, 266, 656, 8, RunRule::Grid, "Дата выдачи: год"},
    {267, 268, 656, 17, RunRule::Grid, "Срок действия: число"},
    {269, 270, 656, 21, RunRule::Grid, "Срок действия: месяц"},
    {271, 274, 656, 24, RunRule::Grid, "Срок действия: год"},
    {275, 307, 696, 2, RunRule::Grid, "Область, край, республика, АО"},
    {308, 342, 736, 0, RunRule::Grid, "Район"},
    {343, 375, 778, 2, RunRule::Grid, "Город или населенный пункт"},
    {376, 410, 818, 0, RunRule::Grid, "Улица"},
    {411, 414, 860, -1, RunRule::Grid, "Дом"},
    {415, 418, 860, 5, RunRule::Grid, "Корпус"},
    {419, 422, 860, 12, RunRule::Grid, "Строение"},
    {423, 426, 860, 19, RunRule::Grid, "Квартира"},
    {427, 436, 860, 25, RunRule::Grid, "Тел."},
    {437, 460, 933, 1, RunRule::Grid, "Наименование"},
    {461, 488, 973, -3, RunRule::Grid, "Наименование"},
    {489, 500, 1015, -1, RunRule::Grid, "ИНН"},
    {501, 502, 1234, 24, RunRule::Grid, "Дата убытия иностранного гражданина: число"},
    {503, 504, 1234, 28, RunRule::Grid, "Дата убытия иностранного гражданина: месяц"},
    {505, 508, 1234, 31, RunRule::Grid, "Дата убытия иностранного гражданина: год"},
    {509, 543, 1276, 0, RunRule::Grid, "Фамилия"},
    {544, 578, 1316, 0, RunRule::Grid, "Имя, Отчество"},
};
// clang-format on

template <std::size_t N>
std::array<CellRect, N + 1> BuildLayout(int sheet) {
    // Value-initialised, so the unused element 0 is an all-zero rectangle. N has to be the box
    // count of the sheet asked for, since box numbers are used as subscripts without a check.
    std::array<CellRect, N + 1> rects{};
    for (const Run& run : SheetRuns(sheet))
        for (int i = run.first; i <= run.last; ++i) {
            // Right and Bottom lie one past the last pixel: box 1 of sheet 1 spans 149 to 171
            // across and 269 to 297 down.
            const int left = RunCellLeft(run, i);
            rects[i] = {left, run.top, left + kCellWidth, run.top + kCellHeight};
        }
    return rects;
}

} // namespace

// Any number other than 1 answers sheet 2's runs, so a caller that may hold another number has to
// check it first, as FieldAt does.
std::span<const Run> SheetRuns(int sheet) {
    if (sheet == 1)
        return kSheet1;
    return kSheet2;
}

// The own-rule runs compute from the absolute box number and ignore col0, so their formulas hold
// only while these rows keep boxes 1-35 and 396-414; renumbering sheet 1 means changing them too.
// Grid runs use col0 and the place within the run.
int RunCellLeft(const Run& run, int i) {
    switch (run.rule) {
    case RunRule::OwnA:
        // Halving i rather than i - 1 puts even boxes one pixel left of the grid: box 2 is at 149
        // + 30 - 1 = 178, where GridLeft(1) gives 179. Box 3 is at 208 either way.
        return 149 + 30 * (i - 1) - (i / 2);
    case RunRule::OwnB:
        // The row starts at column 1 but its halving counts from 0, so every second box lies one
        // pixel right of the grid: box 397 is at 149 + 60 - 0 = 209, where GridLeft(2) gives 208.
        return 149 + 30 * (i - 395) - ((i - 396) / 2);
    case RunRule::Grid:
        break;
    }
    // Box 108 of sheet 1 is second in the run that starts at 107 in column 6, so its column is 7
    // and its left edge 149 + 210 - 3 = 356.
    return GridLeft(run.col0 + i - run.first);
}

std::array<CellRect, kSheet1Cells + 1> Sheet1Layout() { return BuildLayout<kSheet1Cells>(1); }
std::array<CellRect, kSheet2Cells + 1> Sheet2Layout() { return BuildLayout<kSheet2Cells>(2); }

const Run* RunOf(int sheet, int index) {
    for (const Run& run : SheetRuns(sheet))
        if (index >= run.first && index <= run.last)
            return &run;
    return nullptr;
}

// Searches the runs on every call, so SheetRects is cheaper for a pass over a whole sheet. A box
// that does not exist gives an all-zero rectangle, which no real box can equal.
CellRect LayoutRect(int sheet, int index) {
    if (const Run* run = RunOf(sheet, index)) {
        const int left = RunCellLeft(*run, index);
        return {left, run->top, left + kCellWidth, run->top + kCellHeight};
    }
    return {};
}

// Both arrays are built on the first call, whichever sheet is asked for, and live until the
// program ends, so the spans stay valid. Dropping element 0 shifts the subscripts: box 105 is
// element 104 here but element 105 in Sheet1Layout's array.
std::span<const CellRect> SheetRects(int sheet) {
    static const auto sheet1 = Sheet1Layout();
    static const auto sheet2 = Sheet2Layout();
    return sheet == 1 ? std::span<const CellRect>(sheet1).subspan(1) : std::span<const CellRect>(sheet2).subspan(1);
}
