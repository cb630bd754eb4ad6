#pragma once
// brg-render's printer: both sheets of a form as one job.
#include "output/FormCanvas.h"

// Two pages, placed as every page is (TrueSizeRect); an empty printer name is the default
// printer. Throws EPrinter.
void PrintForm(const FilledForm& form, const QString& printer, const QString& title);
