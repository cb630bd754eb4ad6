#pragma once
// What Save as PDF and the print commands do with filled forms, for the form on show and for
// the many declarations a journal's rows name alike: one drawing, one PDF writer, one job.
#include "declfile/Declaration.h"
#include "output/FormCanvas.h"

#include <QString>
#include <functional>
#include <optional>

class TForm1;

// The declaration of form `i` of a job, asked for when its pages are drawn.
using FormTexts = std::function<Declaration(int)>;

// Both scans of `startDir`, read before anything is asked, so that a missing one stops a
// command up front.
[[nodiscard]] PageGround BothScans(const QString& startDir);
// `count` forms as one A4 PDF at `path`, both sheets of each with its text layer, written
// whole or not at all.
void WriteFormsPdf(LetterTile& tile, const PageGround& ground, int count, const FormTexts& textsAt,
                   const QString& path);
// Asks the print dialog (a both-sides job on the long edge; `offered`.pdf for a print to a
// file), then prints sheets first..last of `count` forms as one job named `jobName`.
// Nothing when the dialog was cancelled; else the file a print to a file went to, or empty.
std::optional<QString> PrintForms(TForm1& form, int first, int last, const QString& jobName, const QString& offered,
                                  int count, const FormTexts& textsAt);
