#include "platform/QtTexts.h"

#include <QtGlobal>

namespace {

// The file dialog's Type column: Qt 6 moved these from QFileDialog's context to
// QAbstractFileIconProvider's, and its translations did not follow.
constexpr QtText kTexts[] = {
    {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms")},
    {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms")},
    {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", nullptr)},
    {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File", nullptr)},
    {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", nullptr)},
    {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "%1 File", nullptr)},
};

} // namespace

std::span<const QtText> QtTextsTranslatedHere() { return kTexts; }
