#pragma once
// A sheet as screen readers see it: one editable-text child a box, named as the status line
// names it («Фамилия, клетка 3 из 35»), with its text, its place on screen and whether it
// has the focus. Children are made when first asked for and kept while the sheet lives, as
// Qt's own table view does for its cells.
class QAccessibleEvent;
class SheetView;

// Installs the accessibility factory for SheetView (once; later calls do nothing).
void InstallBoxAccessibility();
// The focus is on box `index` of `view` now: screen readers are told.
void TellBoxFocus(const SheetView* view, int index);
// Box `index`'s text changed: screen readers that looked at the box are told.
void TellBoxText(const SheetView* view, int index);
// Hears every notice the sheets give, whether or not a screen reader listens (tests: the
// offscreen platform has no screen reader to hear them). nullptr to stop.
void ListenToBoxNotices(void (*listener)(QAccessibleEvent* event));
