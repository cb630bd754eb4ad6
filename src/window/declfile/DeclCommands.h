#pragma once
#include <QString>

class QIODevice;
class QObject;
class TForm1;

// What Open text file does once the file is open: fills sheet 1 from the first 731 lines
// and sheet 2 from the next 578, ending on sheet 1; returns the lines read. Throws on a read
// error or a failing change handler, with the cells assigned so far keeping their new text.
int FillCellsFrom(TForm1& form, QIODevice& file, QObject* sender);

// The file dialogs' filter for declaration files.
[[nodiscard]] QString DeclarationsFilter();
