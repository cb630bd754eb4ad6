#pragma once
// The problems the check finds, listed beside the sheet in form order; Enter or a
// double-click asks to go to a problem's box. Each row reads as a sentence at any width: the
// severity's icon, then the message, wrapped, then the field; the tooltip holds it all.
#include "check/Check.h"

#include <QDockWidget>
#include <functional>
#include <vector>

class QTreeWidget;

class TProblemsList : public QDockWidget {
    Q_OBJECT
  public:
    explicit TProblemsList(QWidget* parent = nullptr);

    // Replaces the list, keeping the selected row where it was (or the last one). With no
    // problems the list says that the form is ready.
    void SetProblems(const std::vector<Problem>& problems);
    // Selects the first problem and gives the list the keyboard focus.
    void SelectFirst();
    // The number of problems listed.
    [[nodiscard]] int Count() const;
    [[nodiscard]] QTreeWidget* View() const { return view_; }
    // The width it first opens at, in a window `windowWidth` wide: enough for a message on a
    // line or two. Once placed (at first, or from an earlier run) the user's width is kept.
    [[nodiscard]] int FirstWidth(int windowWidth) const;
    bool Placed = false;

    // Called with the sheet and box of the problem the user goes to.
    std::function<void(int sheet, int box)> OnGoTo;

  signals:
    // Its width or height changed: the user dragged its edge, or the window was resized.
    void Resized();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void GoTo(int row);
    void FitColumns();

    QTreeWidget* view_ = nullptr;
    std::vector<std::pair<int, int>> places_; // sheet and box, by row
};

// A problem's full text, for its tooltip: the field, its sheet, the severity and the message.
[[nodiscard]] QString ProblemToolTip(const Problem& problem);
