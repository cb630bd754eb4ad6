#pragma once
// A picture control: shows its picture one to one from its top-left corner. The cells of
// a sheet are its children, so showing or hiding the sheet is one widget, one repaint.
#include <QPixmap>
#include <QWidget>
#include <functional>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    void SetPicture(const QPixmap& picture);
    // The picture is made when the control is first painted; until then only its size is
    // known. A sheet that is never brought up never costs its picture.
    // `load` gets the device pixel ratio the picture is shown at.
    void SetPicture(QSize size, std::function<QPixmap(qreal)> load);
    const QPixmap& Picture() const;
    // Shown at `scale` times its size (the window's zoom), smoothed; the picture itself stays
    // as it is.
    void SetScale(qreal scale);
    // Told when the colours it passes on to its children change (the desktop's scheme).
    std::function<void()> OnPaletteChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    mutable QPixmap picture_;
    QSize size_;
    qreal scale_ = 1.0;
    mutable std::function<QPixmap(qreal)> load_;
};
