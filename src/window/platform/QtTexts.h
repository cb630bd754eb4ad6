#pragma once
// Texts Qt's own dialogs show that Qt's translations (6.4's Russian among them) leave in
// English. They are translated in the program's own .ts under Qt's contexts, and the
// program's translator, installed after Qt's, answers for them.
#include <span>

struct QtText {
    const char* context;
    struct {
        const char* source;
        const char* comment;
    } text;
};

[[nodiscard]] std::span<const QtText> QtTextsTranslatedHere();
