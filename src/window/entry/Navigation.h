#pragma once
#include <cstdint>

class QObject;

// A cell's index, read back from its name: "Ee_" + index on both sheets.
[[nodiscard]] int IndexFromSender(const QObject* sender);

// The Qt key of a virtual-key code the key handlers see, for the keys typing moves by.
[[nodiscard]] int QtKeyOf(std::uint16_t virtualKey);
