#pragma once
// Where the moving keys take the focus from a box: by whole fields (Enter, Shift+Enter)
// and by printed rows (Up, Down). Each answers a box of the same sheet, or 0 when the
// sheet has none that way.
#include "cells/Fields.h"

// The first box of the field after the one that holds `index`.
[[nodiscard]] int NextFieldStart(int sheet, int index);
// The first box of the field that holds `index`, or of the field before when `index` is
// that first box already.
[[nodiscard]] int FieldStartOrPrevious(int sheet, int index);
// The box of the printed row above (`rows` -1) or below (+1) whose left edge is nearest
// to this box's; of two as near, the one to the left.
[[nodiscard]] int BoxInNextRow(int sheet, int index, int rows);
