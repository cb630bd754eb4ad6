#include "platform/Image.h"

#include <QPainter>
#include <QPaintEvent>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::SetPicture(const QPixmap& picture) {
    load_ = nullptr;
    picture_ = picture;
    size_ = picture_.size();
    resize(size_ * scale_);
    update();
}

void TImage::SetPicture(QSize size, std::function<QPixmap(qreal)> load) {
    picture_ = QPixmap();
    load_ = std::move(load);
    size_ = size;
    resize(size_ * scale_);
    update();
}

const QPixmap& TImage::Picture() const {
    if (load_)
        picture_ = std::exchange(load_, nullptr)(devicePixelRatioF());
    return picture_;
}

void TImage::SetScale(qreal scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    resize(size_ * scale_);
    update();
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPixmap& picture = Picture();
    if (scale_ != 1.0)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source rectangle is in the picture's own pixels, which a sharp picture has more of;
    // only the part to paint is scaled, so a zoomed sheet costs what the screen shows.
    const qreal k = picture.devicePixelRatio() / scale_;
    const QRect r = event->rect();
    painter.drawPixmap(QRectF(r), picture, QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
}

// Before the children take the new colours, so that what the owner sets reaches them.
void TImage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && OnPaletteChange)
        OnPaletteChange();
}
