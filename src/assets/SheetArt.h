#pragma once
// The two sheets of the paper form, drawn from the layout tables at any whole scale:
// 1 gives the on-screen picture, 2 the scan the output commands draw letters onto.
#include <QImage>

// A Format_Grayscale8 image of kSheetWidth*scale x kSheetHeight*scale pixels.
QImage DrawSheet(int sheet, int scale);
