/*
 * Runs a callback and shows any std::exception it throws in the error box.
 */
#include "platform/Commands.h"

#include "platform/MessageBox.h"

#include <exception>

void RunCommand(QWidget* parent, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowExceptionBox(parent, e);
    }
}
