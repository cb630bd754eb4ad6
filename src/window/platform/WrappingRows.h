#pragma once
// Lists whose long texts wrap within their column instead of being cut with "…".
class QTreeView;

// Rows as tall as their wrapped text, laid out again when a column or the view changes
// width; no horizontal scroll bar, so every text wraps at the width on show.
void WrapRows(QTreeView* view);
