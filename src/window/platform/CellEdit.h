#pragma once
// The one-character cell: a line edit whose change event fires for the user's edits and,
// synchronously, for the program's assignments, so that a failure raised by the change
// handler reaches the code that assigned the text.
#include <QClipboard>
#include <QLineEdit>
#include <cstdint>
#include <exception>
#include <functional>

class TCellEdit;
class QKeyEvent;

// What the window makes of a key before the box acts on it: typing took it whole, or the
// box edits with it as a line edit does.
struct CellKeyAnswer {
    enum { Pass, Taken } what = Pass;
};

// The window a cell lives in: it shows what the cell's handlers raise while the cell
// dispatches a user's edit, click or key (no exception may cross Qt's event dispatch), and
// hears of every change the user makes, before the change handler runs, and of every text the
// program assigns: it keeps the texts, and a cell only shows them.
class CellOwner {
public:
    virtual void CellHandlerFailed(const std::exception& error) = 0;
    // `typedOver`: a character typed into a clicked full box replaced its character.
    virtual void CellEdited(TCellEdit* cell, const QString& before, bool typedOver) = 0;
    virtual void CellAssigned(TCellEdit* cell, const QString& text) = 0;
    // Every key typed into a cell, before anything else sees it.
    [[nodiscard]] virtual CellKeyAnswer CellKey(TCellEdit* cell, const QKeyEvent& event) = 0;
    // Whether a character typed into a one-character cell whose character is not selected
    // (a clicked one) replaces it, as it would replace a selected one.
    [[nodiscard]] virtual bool TypesOver() const = 0;
    // A paste into `cell`: the window types `text` from there on, box by box.
    virtual void CellPaste(TCellEdit* cell, const QString& text) = 0;
    // Text dropped on `cell`: true when the window typed it as a paste.
    virtual bool CellDrop(TCellEdit* cell, const QString& text) = 0;

protected:
    ~CellOwner() = default;
};

class TCellEdit : public QLineEdit {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(QObject* sender)>;
    using KeyEvent = std::function<void(QObject* sender, std::uint16_t& key, Qt::KeyboardModifiers shift)>;

    explicit TCellEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // Assigned text is kept whole at any length; raises OnChange when it differs. In a
    // window the text goes to the window's texts first.
    void SetText(const QString& text);
    // Fails with EInvalidOperation when the cell or any parent is hidden or disabled.
    void SetFocus();
    // Shows the text the window holds for this box: no change event, not an edit.
    void ShowText(const QString& text);
    // Whether a character typed into it replaces what it holds: nothing to keep, or all of
    // it selected, as the keys leave a box they reach.
    [[nodiscard]] bool AllSelected() const { return text().isEmpty() || selectedText().size() == text().size(); }
    // A light tint on screen, for a box that holds a copy.
    void SetTint(bool on);
    [[nodiscard]] bool Tinted() const { return tint_; }
    // A frame on screen for a box the check finds fault with.
    enum class Flag { None, Warning, Error };
    void SetFlag(Flag flag);
    [[nodiscard]] Flag Flagged() const { return flag_; }

    NotifyEvent OnChange;
    NotifyEvent OnClick;
    KeyEvent OnKeyDown;

    // Virtual-key codes the key handlers see.
    static constexpr std::uint16_t VK_LEFT = 37;
    static constexpr std::uint16_t VK_UP = 38;
    static constexpr std::uint16_t VK_RIGHT = 39;
    static constexpr std::uint16_t VK_DOWN = 40;
    static std::uint16_t VirtualKey(int qtKey);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Paste(QClipboard::Mode mode);
    void TypeKey(QKeyEvent* event);
    [[nodiscard]] bool TypesOver(const QKeyEvent& event) const;
    void UserEdited(const QString& text);
    void FitLimitTo(const QString& text);
    void Dispatch(const NotifyEvent& handler);
    void Report(const std::exception& error);

    QString last_;
    bool tint_ = false;
    Flag flag_ = Flag::None;
    bool pressed_ = false;
    bool typingOver_ = false;
};
