#pragma once
// A picture control: shows its picture one to one from its top-left corner. The cells of
// a sheet are its children, so showing or hiding the sheet is one widget, one repaint.
#include <QPixmap>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
