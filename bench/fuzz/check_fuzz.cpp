// The form check: any texts in any boxes give a list of problems, each naming a field of the
// form and a box of that field, in form order, and the same list when asked again.
//
// The input is the date the check takes as today (yyyyMMdd; any other first line is
// 2024-06-01), then a line of UTF-8 for each box in file order, sheet 1's then sheet 2's: a
// cell may hold more than the one character a box shows, and characters no keyboard types.
#include "cells/Fields.h"
#include "cells/Layout.h"
#include "check/Check.h"
#include "declfile/Declaration.h"

#include <QByteArrayView>
#include <QDate>
#include <algorithm>
#include <cstdlib>

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

bool Same(const Problem& a, const Problem& b) {
    return a.severity == b.severity && a.field == b.field && a.box == b.box && a.message == b.message &&
           a.other == b.other;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArrayView rest(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto next = [&rest] {
        const qsizetype lf = rest.indexOf('\n');
        const QByteArrayView line = lf < 0 ? rest : rest.first(lf);
        rest = lf < 0 ? QByteArrayView() : rest.sliced(lf + 1);
        return line;
    };
    QDate today = QDate::fromString(QString::fromLatin1(next()), u"yyyyMMdd");
    if (!today.isValid())
        today = QDate(2024, 6, 1);
    Declaration declaration;
    for (int n = 1; n <= kDeclarationLines && !rest.isEmpty(); ++n)
        declaration.SetLine(n, QString::fromUtf8(next()));

    const std::vector<Problem> problems = CheckDeclaration(declaration, today);
    const std::span<const Field> fields = Fields();
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const Problem& p = problems[i];
        Check(p.severity == Severity::Error || p.severity == Severity::Warning);
        Check(p.field >= fields.data() && p.field < fields.data() + fields.size());
        const std::span<const int> boxes = p.field->Boxes();
        Check(std::find(boxes.begin(), boxes.end(), p.box) != boxes.end());
        Check(p.box >= 1 && p.box <= CellCount(p.field->sheet));
        Check(!p.message.isEmpty());
        // A date compared names another field of the form.
        Check(!p.other || (p.other >= fields.data() && p.other < fields.data() + fields.size() && p.other != p.field));
        // Form order: sheet 1's problems first, then by the box to go to.
        if (i > 0) {
            const Problem& q = problems[i - 1];
            Check(q.field->sheet < p.field->sheet || (q.field->sheet == p.field->sheet && q.box <= p.box));
        }
        Check(!ProblemLine(QStringLiteral("f.brg"), p).isEmpty());
    }

    const std::vector<Problem> again = CheckDeclaration(declaration, today);
    Check(std::equal(problems.begin(), problems.end(), again.begin(), again.end(), Same));
    return 0;
}
