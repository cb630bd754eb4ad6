#include "passport/MrzLines.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

struct Shape {
    int width;
    int lines;
    MrzFormat format; // visas share the widths of TD3 and TD2 and are told by their code V
    MrzFormat visa;
};
constexpr Shape kShapes[] = {
    {44, 2, MrzFormat::TD3, MrzFormat::MrvA},
    {36, 2, MrzFormat::TD2, MrzFormat::MrvB},
    {30, 3, MrzFormat::TD1, MrzFormat::TD1},
};

// A line's fillers made up to `width`, or nothing when it is longer by more than fillers.
bool Fit(QByteArray& line, int width) {
    if (std::abs(int(line.size()) - width) > kMrzLineSlack)
        return false;
    if (line.size() < width)
        line.append(width - line.size(), '<');
    for (qsizetype i = width; i < line.size(); ++i)
        if (line[i] != '<')
            return false;
    line.truncate(width);
    return true;
}

struct Scored {
    int score;
    MrzLayoutGuess guess;
};

void Add(std::vector<Scored>& out, const Shape& s, QList<QByteArray> lines, int score) {
    QByteArray zone;
    for (QByteArray& line : lines) {
        if (!Fit(line, s.width))
            return;
        zone += line;
    }
    for (const Scored& earlier : out)
        if (earlier.guess.zone == zone)
            return;
    const MrzFormat format = zone.startsWith('V') ? s.visa : s.format;
    out.push_back({score, {format, zone}});
}

// The joined text cut into `s.lines` lines near the width, each cut scored by how far its
// lines are from the width; `lines` holds the lines cut so far.
void Cut(std::vector<Scored>& out, const Shape& s, const QByteArray& all, QList<QByteArray> lines, int from,
         int score) {
    const int left = int(all.size()) - from;
    if (int(lines.size()) == s.lines - 1) {
        lines << all.mid(from);
        Add(out, s, lines, score + std::abs(left - s.width));
        return;
    }
    for (int len = s.width - kMrzLineSlack; len <= s.width + kMrzLineSlack && len <= left; ++len) {
        QList<QByteArray> more = lines;
        more << all.mid(from, len);
        Cut(out, s, all, more, from + len, score + std::abs(len - s.width));
    }
}

} // namespace

int MrzLineWidth(MrzFormat format) {
    switch (format) {
    case MrzFormat::TD1: return 30;
    case MrzFormat::TD2:
    case MrzFormat::MrvB: return 36;
    case MrzFormat::TD3:
    case MrzFormat::MrvA: return 44;
    case MrzFormat::None: break;
    }
    return 0;
}

int MrzLineCount(MrzFormat format) {
    return format == MrzFormat::TD1 ? 3 : format == MrzFormat::None ? 0 : 2;
}

MrzLayoutGuesses GuessMrzLayouts(QStringView text) {
    MrzLayoutGuesses result;
    if (text.size() > kMrzMaxText) {
        result.error = QCoreApplication::translate("Mrz", "The text is too long to be a machine-readable zone.");
        return result;
    }
    QList<QByteArray> lines(1);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\r' || u == '\n') {
            if (!lines.back().isEmpty())
                lines.append(QByteArray());
        } else if (u < 0x80 && (std::isalnum(u) || u == '<')) {
            lines.back().append(char(std::toupper(u)));
        } else if (!c.isSpace()) {
            result.error = QCoreApplication::translate("Mrz", "\"%1\" cannot be in a machine-readable zone.")
                               .arg(QString(c));
            return result;
        }
    }
    if (lines.back().isEmpty())
        lines.removeLast();
    if (lines.isEmpty()) {
        result.error = QCoreApplication::translate("Mrz", "There is no machine-readable zone in the text.");
        return result;
    }

    // The lines as given first; then, for a lost or misplaced line end, the text joined
    // and cut again where the lines' widths allow.
    std::vector<Scored> scored;
    const QByteArray all = lines.join();
    for (const Shape& s : kShapes)
        if (lines.size() == s.lines) {
            int off = 0;
            for (const QByteArray& line : lines)
                off += std::abs(int(line.size()) - s.width);
            Add(scored, s, lines, off);
        }
    const std::size_t given = scored.size();
    // Lines of exactly a format's widths are taken as they are: cutting them again would
    // only find other readings of a zone already read.
    const bool exact = std::any_of(scored.begin(), scored.end(), [](const Scored& s) { return s.score == 0; });
    for (const Shape& s : kShapes)
        if (!exact && std::abs(int(all.size()) - s.width * s.lines) <= kMrzLineSlack * s.lines)
            Cut(scored, s, all, {}, 0, 1000);
    std::stable_sort(scored.begin() + qsizetype(given), scored.end(),
                     [](const Scored& a, const Scored& b) { return a.score < b.score; });
    std::stable_sort(scored.begin(), scored.begin() + qsizetype(given),
                     [](const Scored& a, const Scored& b) { return a.score < b.score; });
    for (std::size_t i = 0; i < scored.size() && i < std::size_t(kMrzMaxGuesses); ++i)
        result.guesses.push_back(std::move(scored[i].guess));
    if (result.guesses.empty())
        result.error = QCoreApplication::translate(
            "Mrz", "This is not a machine-readable zone: that has 2 lines of 44 or 36 characters or 3 lines of 30.");
    return result;
}
