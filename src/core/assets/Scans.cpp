/*
 * Draws a sheet at kScanScale and converts it to BMP.
 */
#include "assets/Scans.h"

#include "assets/SheetArt.h"
#include "output/Render.h"

bmp::Image DrawnScan(int sheet) { return bmp::FromGrey8(DrawSheet(sheet, kScanScale), kScanPixelsPerMetre); }
