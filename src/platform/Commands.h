#pragma once
#include <functional>

class QWidget;

// Runs a menu command and shows what it raises in the default error box, so that no
// exception unwinds through Qt's event dispatch.
void RunCommand(QWidget* parent, const std::function<void()>& command);
