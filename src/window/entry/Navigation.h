#pragma once
#include <cstdint>
#include <optional>

class QObject;

// A cell's index, read back from its name: "Ee_" + index on both sheets.
[[nodiscard]] int IndexFromSender(const QObject* sender);

// Left and Right step CurrentCell by one within 1..last and name the cell to focus; other
// keys leave it alone. A CurrentCell outside the sheet (left by an advance that failed on
// the other sheet) is first brought back to the sheet's last cell.
std::optional<int> ArrowStep(std::int32_t& currentCell, std::uint16_t key, int last);
