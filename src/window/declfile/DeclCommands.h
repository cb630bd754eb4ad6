#pragma once
#include "editing/FormDocument.h"

#include <QString>

class QIODevice;
class QObject;
class TForm1;

// What Open text file does once the file is open: the document reads it (see
// FormDocument::Open) and the form ends on sheet 1 from its top. Throws the read's failure,
// with the boxes read so far keeping their new text and the back on show when the failure
// came among its lines.
FormDocument::Opened OpenDeclaration(TForm1& form, QIODevice& file, const QString& path, QObject* sender);

// The file dialogs' filter for declaration files.
[[nodiscard]] QString DeclarationsFilter();
