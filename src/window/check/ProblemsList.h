#pragma once
// The problems the check finds, listed beside the sheet in form order; Enter or a
// double-click asks to go to a problem's box.
#include "check/Check.h"

#include <QDockWidget>
#include <functional>
#include <vector>

class QTreeWidget;

class TProblemsList : public QDockWidget {
    Q_OBJECT
  public:
    explicit TProblemsList(QWidget* parent = nullptr);

    // Replaces the list, keeping the selected row where it was (or the last one).
    void SetProblems(const std::vector<Problem>& problems);
    // Selects the first problem and gives the list the keyboard focus.
    void SelectFirst();
    [[nodiscard]] int Count() const;
    [[nodiscard]] QTreeWidget* View() const { return view_; }

    // Called with the sheet and box of the problem the user goes to.
    std::function<void(int sheet, int box)> OnGoTo;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void GoTo(int row);

    QTreeWidget* view_ = nullptr;
    std::vector<std::pair<int, int>> places_; // sheet and box, by row
};
