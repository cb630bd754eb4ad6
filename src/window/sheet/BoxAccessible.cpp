/*
 * Presents a sheet and its boxes to Qt's accessibility layer. The installed factory makes one
 * interface for a sheet widget, and that interface makes a box's child when it is first asked for,
 * registers it and keeps its id until it is destroyed itself. Boxes count from 1 and children from
 * 0, so each crossing between the two shifts by one. Notices travel the other way: the Tell
 * functions build an event on the view, name the box by its child number, and pass it to the
 * listener, if set, and then to Qt.
 */
#include "sheet/BoxAccessible.h"

#include "cells/Places.h"
#include "sheet/SheetView.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <vector>

namespace {

class SheetAccessible;

class BoxInterface : public QAccessibleInterface,
                     public QAccessibleTextInterface,
                     public QAccessibleActionInterface {
  public:
    // shown_ is declared before view_ and so initialised first; it must read the parameter, not
    // the member.
    BoxInterface(SheetView* view, int index) : view_(view), index_(index), shown_(view->BoxText(index)) {}

    [[nodiscard]] bool isValid() const override { return view_; }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return view_ ? view_->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (!view_)
            return {};
        switch (t) {
        case QAccessible::Name:
            return CellAccessibleName(view_->Sheet(), index_);
        case QAccessible::Value:
            return view_->BoxText(index_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override {
        if (!view_)
            return {};
        const QRect box = view_->BoxRect(index_);
        // BoxRect is in the widget's coordinates; accessibility wants the screen's.
        return QRect(view_->mapToGlobal(box.topLeft()), box.size());
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::EditableText; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s;
        if (!view_)
            return s;
        s.focusable = true;
        s.editable = true;
        s.selectableText = true;
        // The view has the keyboard focus for all its boxes, so only the current one may report
        // it.
        s.focused = view_->hasFocus() && view_->CurrentBox() == index_;
        s.invisible = !view_->isVisible();
        // A box scrolled partly out of sight still counts as on screen; only one with no visible
        // pixel is offscreen.
        s.offscreen = view_->visibleRegion().intersected(view_->BoxRect(index_)).isEmpty();
        return s;
    }
    // The result is a bare void*, so each cast must first move the pointer to the right base;
    // returning plain `this` would hand out the wrong address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // The box's text: a character, or a longer text a file assigned.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Reported at the end of the text, where the view draws its caret.
    [[nodiscard]] int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    // `end` is exclusive: 1 to 3 gives the two characters at 1 and 2.
    [[nodiscard]] QString text(int start, int end) const override {
        return text(QAccessible::Value).mid(start, end - start);
    }
    [[nodiscard]] int characterCount() const override { return int(text(QAccessible::Value).size()); }
    [[nodiscard]] QRect characterRect(int) const override { return rect(); }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        return rect().contains(point) ? 0 : -1;
    }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes.
    [[nodiscard]] QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = std::max(offset, characterCount());
        return {};
    }

    // A screen reader may move the focus to a box.
    [[nodiscard]] QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString& name) override {
        if (name == setFocusAction() && view_ && view_->isVisible()) {
            // The box comes before the focus: the view's focus-in handler announces whichever box
            // is current, and with this reason it doesn't jump to the first or last one.
            view_->SetCurrentBox(index_);
            view_->setFocus(Qt::OtherFocusReason);
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

    [[nodiscard]] SheetView* View() const { return view_; }
    [[nodiscard]] int Index() const { return index_; }

    // What a screen reader last heard the box hold, for the change notice.
    QString shown_;

  private:
    // Becomes null when the view is destroyed, which turns isValid false; methods that reach into
    // the view test it first.
    QPointer<SheetView> view_;
    int index_;
};

class SheetAccessible : public QAccessibleWidget {
  public:
    explicit SheetAccessible(SheetView* view) : QAccessibleWidget(view, QAccessible::Pane) {}
    ~SheetAccessible() override {
        // The boxes are registered with Qt under their ids, so they are released through Qt, not
        // with delete.
        for (QAccessible::Id id : std::as_const(ids_))
            QAccessible::deleteAccessibleInterface(id);
    }

    [[nodiscard]] SheetView* View() const { return static_cast<SheetView*>(widget()); }

    [[nodiscard]] int childCount() const override { return View()->Geometry().BoxCount(); }
    [[nodiscard]] QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount())
            return nullptr;
        return Box(i + 1);
    }
    // Box 3 of this sheet gives 2; a box of another sheet, or an interface that is no box, gives
    // -1.
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* box = dynamic_cast<const BoxInterface*>(child);
        return box && box->View() == View() ? box->Index() - 1 : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const int index = View()->Geometry().BoxAt(View()->mapFromGlobal(QPoint(x, y)));
        // BoxAt gives 0 between boxes, which must not reach Box: it would make and keep a child
        // for a box that doesn't exist.
        return index ? Box(index) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        return View()->hasFocus() ? Box(View()->CurrentBox()) : nullptr;
    }
    // Finds or makes the interface of box `index`, counted from 1. The id is stored at once, so
    // later calls return the same object and its shown_ stays meaningful.
    [[nodiscard]] BoxInterface* Box(int index) const {
        if (const auto id = ids_.constFind(index); id != ids_.cend())
            return static_cast<BoxInterface*>(QAccessible::accessibleInterface(*id));
        auto* box = new BoxInterface(View(), index);
        ids_.insert(index, QAccessible::registerAccessibleInterface(box));
        return box;
    }
    // Whether anything has looked at box `index`.
    [[nodiscard]] BoxInterface* Made(int index) const {
        // Looks without making, so that a text change doesn't create children nobody asked for.
        const auto id = ids_.constFind(index);
        return id == ids_.cend() ? nullptr
                                 : static_cast<BoxInterface*>(QAccessible::accessibleInterface(*id));
    }

  private:
    // Box index to registered id; mutable because the const queries fill it on demand.
    mutable QHash<int, QAccessible::Id> ids_;
};

void (*listener_)(QAccessibleEvent*) = nullptr;

// The listener hears the event first, before Qt handles it.
void Tell(QAccessibleEvent& event) {
    if (listener_)
        listener_(&event);
    QAccessible::updateAccessibility(&event);
}

// Returning null for other classes leaves them to Qt's other factories.
QAccessibleInterface* SheetFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("SheetView") && object && object->isWidgetType())
        return new SheetAccessible(static_cast<SheetView*>(object));
    return nullptr;
}

} // namespace

void InstallBoxAccessibility() {
    // The static's initialiser runs once, so repeated calls from each view's constructor install a
    // single factory.
    static const bool installed = (QAccessible::installFactory(&SheetFactory), true);
    (void)installed;
}

void TellBoxFocus(const SheetView* view, int index) {
    // Without an audience, or on a hidden sheet, no event is built.
    if (!(QAccessible::isActive() || listener_) || !view->isVisible())
        return;
    QAccessibleEvent event(const_cast<SheetView*>(view), QAccessible::Focus);
    event.setChild(index - 1);
    Tell(event);
}

void TellBoxText(const SheetView* view, int index) {
    if (!(QAccessible::isActive() || listener_))
        return;
    auto* sheet =
        static_cast<SheetAccessible*>(QAccessible::queryAccessibleInterface(const_cast<SheetView*>(view)));
    BoxInterface* box = sheet ? sheet->Made(index) : nullptr;
    // A box not yet made needs no notice: its constructor will read the text current by then.
    if (!box)
        return;
    const QString now = view->BoxText(index);
    // The exchange yields the old text for the event and stores the new one, so the next notice
    // starts from what this one reported.
    QAccessibleTextUpdateEvent event(const_cast<SheetView*>(view), 0, std::exchange(box->shown_, now), now);
    event.setChild(index - 1);
    Tell(event);
}

void ListenToBoxNotices(void (*listener)(QAccessibleEvent* event)) {
    listener_ = listener;
}
