// Show > Zoom in, Zoom out, Actual size and Fit width, and Ctrl with the wheel: the sheet on
// screen at 50% to 200%. The picture, the boxes, their letters and frames scale together;
// Edit1 and the texts, from which every output is drawn, stay at the sheet's true size.
#include "Unit1.h"

#include "cells/Layout.h"
#include "check/ProblemsList.h"
#include "platform/Settings.h"

#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString kZoomKey = QStringLiteral("view/zoom");
constexpr int kZoomSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200};

// The next step beyond `zoom` (a width fitted lies between steps).
int NextStep(int zoom, int direction) {
    if (direction > 0) {
        for (int step : kZoomSteps)
            if (step > zoom)
                return step;
        return TForm1::kMaxZoom;
    }
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < zoom)
            return *it;
    return TForm1::kMinZoom;
}

} // namespace

QRect TForm1::OnScreen(const QRect& onSheet) const {
    // Edges scale, not sizes: boxes side by side on the sheet stay side by side on screen.
    const auto at = [this](int v) { return int(std::lround(v * Zoom / 100.0)); };
    return QRect(QPoint(at(onSheet.left()), at(onSheet.top())),
                 QPoint(at(onSheet.right() + 1) - 1, at(onSheet.bottom() + 1) - 1));
}

QRect TForm1::OnScreen(const CellRect& r) const {
    return OnScreen(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)));
}

QFont TForm1::ZoomedCellFont() const {
    QFont font = Edit1->font();
    if (Zoom != 100 && font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * Zoom / 100.0))));
    else if (Zoom != 100)
        font.setPointSizeF(font.pointSizeF() * Zoom / 100.0);
    return font;
}

void TForm1::SetZoom(int percent) {
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    const auto shown = qScopeGuard([this] { ShowZoom(); });
    if (percent != Zoom) {
        Zoom = percent;
        // One repaint of the whole sheet afterwards, rather than one for each box that moves.
        QWidget* client = ScrollBox1->widget();
        client->setUpdatesEnabled(false);
        const auto repaint = qScopeGuard([client] { client->setUpdatesEnabled(true); });
        client->setFixedSize(OnScreen(QRect(0, 0, kSheetWidth, kSheetHeight)).size());
        for (SheetView* view : {Image1, Image2})
            view->SetZoom(Zoom);
    }
    KeepFocusedBoxInView();
}

int TForm1::StoredZoom() { return AppSettings().value(kZoomKey, 100).toInt(); }

// Kept as the window goes, not at every step: a step is meant to be quick. A zoom the
// problems list forced is not the user's.
void TForm1::KeepZoom() const {
    const int chosen = zoomBeforeList_ ? zoomBeforeList_ : Zoom;
    if (chosen != StoredZoom())
        AppSettings().setValue(kZoomKey, chosen);
}

void TForm1::ShowZoom() {
    StatusZoom->setText(tr("%1%").arg(Zoom));
    StatusZoom->setVisible(Zoom != 100);
    Zoomshown1->setText(tr("Zoom: %1%").arg(Zoom));
}

// Each command is the user's choice of a zoom: closing the problems list no longer undoes
// a zoom it forced.
void TForm1::ZoomIn1Click(QObject*) {
    zoomBeforeList_ = 0;
    SetZoom(NextStep(Zoom, +1));
}

void TForm1::ZoomOut1Click(QObject*) {
    zoomBeforeList_ = 0;
    SetZoom(NextStep(Zoom, -1));
}

void TForm1::ActualSize1Click(QObject*) {
    zoomBeforeList_ = 0;
    SetZoom(100);
}

// The sheet's width fills the view; a scroll bar for its height takes its share first.
int TForm1::FittingZoom() const {
    const QSize room = ScrollBox1->maximumViewportSize();
    const int bar = ScrollBox1->verticalScrollBar()->sizeHint().width();
    int zoom = room.width() * 100 / kSheetWidth;
    if (kSheetHeight * zoom / 100 > room.height())
        zoom = (room.width() - bar) * 100 / kSheetWidth;
    return zoom;
}

void TForm1::FitWidth1Click(QObject*) {
    zoomBeforeList_ = 0;
    SetZoom(FittingZoom());
}

// With the problems list docked beside it, a sheet wider than its view would hide the right
// ends of its rows (a passport's number, the telephone) and the view would jump sideways
// with the focus: the sheet is shown at the zoom that fits, until the list closes.
void TForm1::FitBesideList() {
    if (!ProblemsList1 || ProblemsList1->isHidden() || ProblemsList1->isFloating())
        return;
    const int fits = FittingZoom();
    if (fits >= Zoom)
        return;
    if (!zoomBeforeList_)
        zoomBeforeList_ = Zoom;
    SetZoom(fits);
}

void TForm1::ListClosed() {
    if (const int before = std::exchange(zoomBeforeList_, 0))
        SetZoom(before);
}

void TForm1::ZoomByWheel(int angleDelta) {
    // A notch is 120; fine-grained wheels and touchpads send less at a time.
    wheelAngle_ += angleDelta;
    while (std::abs(wheelAngle_) >= 120) {
        const int direction = wheelAngle_ > 0 ? 1 : -1;
        wheelAngle_ -= direction * 120;
        zoomBeforeList_ = 0;
        SetZoom(NextStep(Zoom, direction));
    }
}
