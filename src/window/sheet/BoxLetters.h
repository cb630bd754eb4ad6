#pragma once
// A box's letter as the frameless one-character line edits drew it: the same font, the same
// place in the box (QLineEdit's margins, centring and scrolling of a text wider than the
// box), white under it, and the selection's colours when the letter is selected. Each
// distinct letter is drawn once for each box size and kept, so painting a sheet is a blit a
// box.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class BoxLetters {
  public:
    struct Colours {
        QColor base = Qt::white, text = Qt::black, highlight, highlightedText;
    };
    BoxLetters(const QFont& font, const Colours& colours);

    // The letters' font and colours; drawn letters are forgotten.
    void SetFont(const QFont& font);
    void SetColours(const Colours& colours);
    [[nodiscard]] const QFont& Font() const { return font_; }

    // A box of `size` device-independent pixels showing `text`, opaque.
    [[nodiscard]] const QPixmap& Tile(const QString& text, QSize size, qreal dpr, bool selected = false);
    // Where a line edit of `size` put the caret after `position` characters of `text`.
    [[nodiscard]] QRectF Caret(const QString& text, QSize size, int position) const;
    // Draws `text` as a line edit would without the cache (an input method's pre-edit,
    // underlined).
    void Draw(class QPainter& painter, const QRect& box, const QString& text, bool underline) const;
    [[nodiscard]] qsizetype Cached() const { return tiles_.size(); }

  private:
    struct Key {
        QString text;
        int width, height;
        int dprPercent; // a window moved to a screen of another scale draws anew
        bool selected;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.text, k.width, k.height, k.dprPercent, k.selected);
        }
    };
    struct Placement {
        QPointF origin; // where the text layout is drawn
        qreal cursorX;  // the caret's x after the text, from origin
        qreal lineHeight;
    };
    [[nodiscard]] Placement Place(const QString& text, QSize size, int cursor) const;

    QFont font_;
    Colours colours_;
    QHash<Key, QPixmap> tiles_;
};
