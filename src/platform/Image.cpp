/*
 * Paints the stored picture unscaled, copying just the area to be redrawn.
 */
#include "platform/Image.h"

#include <QPainter>
#include <QPaintEvent>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    // Qt need not clear the background first, as SetPicture gives the widget the picture's size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    resize(picture_.size());
    update();
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawPixmap(event->rect(), picture_, event->rect());
}
