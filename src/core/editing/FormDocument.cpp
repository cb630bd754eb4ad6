#include "editing/FormDocument.h"

#include "declfile/OfferedName.h"
#include "files/SafeSave.h"

#include <algorithm>
#include <vector>

FormDocument::FormDocument(QObject* parent) : QObject(parent) {
    edits_.OnChanged = [this](std::span<const CellRef> boxes, bool fromHistory) {
        emit Changed(QList<CellRef>(boxes.begin(), boxes.end()), fromHistory);
    };
    edits_.OnSavedChanged = [this](bool saved) { emit SavedChanged(saved); };
}

bool FormDocument::Assign(const Declaration& texts) {
    std::vector<BoxText> all;
    for (int sheet : {1, 2}) {
        const std::span<const QString> now = edits_.Texts().Sheet(sheet);
        const std::span<const QString> next = texts.Sheet(sheet);
        for (std::size_t i = 0; i < next.size(); ++i)
            if (now[i] != next[i])
                all.push_back({{sheet, int(i) + 1}, next[i]});
    }
    return edits_.Write(all, EditKind::Assigned);
}

void FormDocument::ShowUnnamed(const Declaration& texts, bool saved) {
    Assign(texts);
    edits_.StartHistory(saved);
    SetPath({});
}

namespace {

// The boxes a file of `lines` lines had no line for that still hold text.
int KeptBoxes(const Declaration& texts, int lines) {
    int kept = 0;
    for (int line = lines + 1; line <= kDeclarationLines; ++line) {
        const bool front = line <= kSheet1Cells;
        kept += !texts.Text(front ? 1 : 2, front ? line : line - kSheet1Cells).isEmpty();
    }
    return kept;
}

} // namespace

FormDocument::Opened FormDocument::Open(QIODevice& file, const QString& path) {
    Opened opened;
    Declaration texts = edits_.Texts();
    try {
        ReadDeclaration(file, texts, opened.lines);
    } catch (...) {
        opened.failure = std::current_exception();
    }
    opened.lines = std::min(opened.lines, kDeclarationLines);
    const bool changed = Assign(texts);
    if (opened.failure) {
        // Part of another file in the boxes is neither declaration: saving it in place would
        // mix the two.
        if (changed)
            SetPath({});
        return opened;
    }
    opened.kept = KeptBoxes(texts, opened.lines);
    // A short file over another form keeps that form's boxes: under this file's name, a save
    // would pass one guest's boxes off as another's.
    edits_.StartHistory(opened.kept == 0);
    SetPath(opened.kept == 0 ? path : QString());
    return opened;
}

void FormDocument::SaveTo(const QString& path) {
    SaveTextFile(path, EncodeDeclaration(edits_.Texts()));
    edits_.MarkSaved();
    SetPath(path);
}

void FormDocument::SetPath(const QString& path) {
    if (path == path_)
        return;
    path_ = path;
    emit PathChanged(path_);
}

QString FormDocument::OfferedName(const QString& lastFolder) const {
    if (!path_.isEmpty()) {
        QString name = path_;
        if (name.endsWith(QStringLiteral(".brg"), Qt::CaseInsensitive))
            name.chop(4);
        return name;
    }
    const QString made = NameFromForm(edits_.Texts());
    if (lastFolder.isEmpty())
        return made;
    // A folder alone ends in a separator: the dialog opens there with no name filled in.
    const QString folder = lastFolder.endsWith(u'/') ? lastFolder : lastFolder + u'/';
    return folder + made;
}
