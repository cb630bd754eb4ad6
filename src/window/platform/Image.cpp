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

void TImage::SetPicture(QSize size, std::function<QPixmap()> load) {
    picture_ = QPixmap();
    load_ = std::move(load);
    resize(size);
    update();
}

const QPixmap& TImage::Picture() const {
    if (load_)
        picture_ = std::exchange(load_, nullptr)();
    return picture_;
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawPixmap(event->rect(), Picture(), event->rect());
}
