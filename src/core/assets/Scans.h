#pragma once
// The full-resolution scans the letters are drawn onto, as the program draws them from its
// own artwork: the files the build writes, and what the output commands use when a folder
// has no scan of its own.
#include "output/Bmp.h"

#include <cstdint>

// 300 pixels per inch: a sheet saved as a bitmap opens at A4 size in other programs.
constexpr std::int32_t kScanPixelsPerMetre = 11811;

// Sheet 1 or 2 at twice the on-screen scale, as an 8-bit grey BMP picture.
[[nodiscard]] bmp::Image DrawnScan(int sheet);
