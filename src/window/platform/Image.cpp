#include "platform/Image.h"

#include <QPainter>
#include <QPaintEvent>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::SetPicture(const QPixmap& picture) {
    load_ = nullptr;
    picture_ = picture;
    resize(picture_.size());
    update();
}

void TImage::SetPicture(QSize size, std::function<QPixmap(qreal)> load) {
    picture_ = QPixmap();
    load_ = std::move(load);
    resize(size);
    update();
}

const QPixmap& TImage::Picture() const {
    if (load_)
        picture_ = std::exchange(load_, nullptr)(devicePixelRatioF());
    return picture_;
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPixmap& picture = Picture();
    // The source rectangle is in the picture's own pixels, which a sharp picture has more of.
    const qreal k = picture.devicePixelRatio();
    const QRect r = event->rect();
    painter.drawPixmap(QRectF(r), picture, QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
}

// Before the children take the new colours, so that what the owner sets reaches them.
void TImage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && OnPaletteChange)
        OnPaletteChange();
}
