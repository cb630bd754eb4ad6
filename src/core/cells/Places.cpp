#include "cells/Places.h"

#include "cells/Layout.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace {

// The distinct Tops of the sheet's rows, top to bottom.
const std::vector<int>& RowTops(int sheet) {
    static const auto tops = [] {
        std::array<std::vector<int>, 2> all;
        for (int s : {1, 2}) {
            for (const Run& run : SheetRuns(s))
                if (all[s - 1].empty() || all[s - 1].back() != run.top)
                    all[s - 1].push_back(run.top);
        }
        return all;
    }();
    return tops[std::size_t(sheet - 1)];
}

// The gap left above the first row and below the last, about one row's pitch.
constexpr int kRowPitch = 42;

} // namespace

QString SheetName(int sheet) {
    return sheet == 1 ? QCoreApplication::translate("Places", "list_1")
                      : QCoreApplication::translate("Places", "list_2");
}

QString CellPlace(int sheet, int index) {
    const Run* run = RunOf(sheet, index);
    if (!run)
        return {};
    // The printed label is the form's own Russian, in every language.
    return QStringLiteral("%1 · %2 · %3/%4")
        .arg(SheetName(sheet), QString::fromUtf8(run->label), QString::number(index - run->first + 1),
             QString::number(run->last - run->first + 1));
}

QString CellAccessibleName(int sheet, int index) {
    const Run* run = RunOf(sheet, index);
    if (!run)
        return {};
    return QCoreApplication::translate("Places", "%1, box %2 of %3")
        .arg(QString::fromUtf8(run->label), QString::number(index - run->first + 1),
             QString::number(run->last - run->first + 1));
}

ViewTarget CellViewTarget(int sheet, int index) {
    const CellRect r = LayoutRect(sheet, index);
    const QRect cell(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
    const std::vector<int>& tops = RowTops(sheet);
    const auto row = std::find(tops.begin(), tops.end(), r.Top);
    const int above = row == tops.begin() ? std::max(0, r.Top - kRowPitch) : *(row - 1);
    const int below =
        row + 1 == tops.end() ? std::min(kSheetHeight, r.Bottom + kRowPitch) : *(row + 1) + kCellHeight;
    // The labels are printed from the sheet's left margin.
    return {cell, QRect(QPoint(0, above), QPoint(r.Right - 1, below - 1))};
}

int ScrollToShow(int value, int view, int mustLo, int mustHi, int wantLo, int wantHi) {
    if (wantHi - wantLo > view) {
        // Too much to show: keep the box, with what fits of the rest before it.
        wantLo = std::max(wantLo, std::min(mustLo, mustHi - view));
        wantHi = std::min(wantHi, wantLo + view);
    }
    if (wantLo < value)
        return wantLo;
    if (wantHi > value + view)
        return wantHi - view;
    return value;
}
