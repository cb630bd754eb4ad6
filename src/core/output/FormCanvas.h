#pragma once
// Declarations drawn as the two filled-in sheets, one after another, for batches: the
// drawing is RenderSheet's, so the pictures are the ones the window makes for the same
// texts and scans.
#include "declfile/Declaration.h"
#include "output/PrintOptions.h"
#include "output/Render.h"

#include <QPoint>
#include <array>

// What the letters are drawn onto: the two scans, or (letters only) white pages.
struct PageGround {
    std::array<bmp::Image, 2> sheets;
    bool lettersOnly = false;
    QPoint offset; // letters only: pixels right and down
};

// Reads the scans 1.bmp and 2.bmp of `scansDir`, drawing a missing one (LoadSheetScan);
// throws the codec's errors with the path.
[[nodiscard]] PageGround ScanGround(const QString& scansDir);
// White 8-bit grey pages of the scans' size at 300 pixels per inch.
[[nodiscard]] PageGround WhiteGround(QPoint offset);
// Letters only: white pages with the options' offset.
[[nodiscard]] PageGround WhiteGround(const PrintOptions& options);

using FilledForm = std::array<bmp::Image, 2>;

// One thread's two sheets, drawn on for one declaration after another. Between forms only
// the cells' rectangles are put back from the ground, so a form costs no fresh full-size
// copy of the scans.
class FormCanvas {
  public:
    explicit FormCanvas(const PageGround& ground);
    // Both sheets with the texts drawn in; valid until the next Fill.
    [[nodiscard]] const FilledForm& Fill(LetterTile& tile, const Declaration& texts);

  private:
    void PutBackCells();
    const PageGround& ground_;
    FilledForm sheets_;
    FilledForm shifted_; // letters only, with an offset
    bool drawn_ = false;
};

// The picture's file, the bytes Save as bitmap writes for it, written whole or not at all.
// Throws EFCreateError or EWriteError naming `path`.
void WriteBitmap(const bmp::Image& picture, const QString& path);

// DIR/NAME_1.bmp then DIR/NAME_2.bmp.
void WriteSheetBitmaps(const FilledForm& form, const QString& dir, const QString& name);
