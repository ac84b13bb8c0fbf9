/*
 * Parses SRT or WebVTT text into a list of subtitle cues, written as the plainest way to state the
 * rules so the one-pass parser can be checked against it. parse normalises line ends, then cuts
 * the text into blank-line blocks. In each block it finds the first line holding "-->", reads both
 * timecodes through timecode and number, and keeps the following lines as the cue text with tags
 * removed. Finally it orders the cues by start time.
 */
#pragma once

// The subtitle rules written the plain way (splits of whole strings and a
// regular expression per cue), slow but easy to check by reading: the model
// the one-pass parser is compared with.
#include "Core/Playback/SubtitleParser.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace subtitlereference {

inline bool isLineSpace(QChar c)
{
    // Newlines are not line space here; they are already gone because parse splits on them first.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

inline QString trimmed(const QString& s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isLineSpace(s[begin]))
        ++begin;
    while (end > begin && isLineSpace(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

inline std::optional<double> number(const QString& piece)
{
    if (piece.isEmpty())
        return std::nullopt;
    const QByteArray bytes = piece.toUtf8();
    // strtod_l would skip leading whitespace itself, so it is refused here to make the whole piece
    // count.
    if (std::isspace(static_cast<unsigned char>(bytes[0])))
        return std::nullopt;
    // The C locale makes '.' the decimal point whatever the process locale is.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char* end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, c);
    if (end == bytes.constData() || end != bytes.constData() + bytes.size())
        return std::nullopt;
    return value;
}

inline std::optional<double> timecode(const QString& text)
{
    QString t = trimmed(text);
    t.replace(u',', u'.');
    const QStringList pieces = t.split(u':');
    if (pieces.size() != 2 && pieces.size() != 3)
        return std::nullopt;
    double v[3] = {0, 0, 0};
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const auto n = number(pieces[i]);
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    // For example, "00:01:02,5" becomes 0*3600 + 1*60 + 2.5 = 62.5; two pieces read as minutes and
    // seconds.
    return pieces.size() == 2 ? v[0] * 60 + v[1] : (v[0] * 3600 + v[1] * 60) + v[2];
}

inline QList<SubtitleCue> parse(const QString& input)
{
    QString text = input;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    QList<SubtitleCue> cues;
    // Only an empty line separates blocks; a line holding just spaces between cues does not, since
    // "\n \n" has no "\n\n".
    for (const QString& block : text.split(QStringLiteral("\n\n"))) {
        QStringList lines;
        for (const QString& raw : block.split(u'\n')) {
            const QString line = trimmed(raw);
            if (!line.isEmpty() && line != QStringLiteral("WEBVTT"))
                lines.append(line);
        }
        qsizetype timing = -1;
        for (qsizetype i = 0; i < lines.size() && timing < 0; ++i)
            if (lines[i].contains(QStringLiteral("-->")))
                timing = i;
        if (timing < 0)
            continue;
        const QStringList halves = lines[timing].split(QStringLiteral("-->"));
        if (halves.size() != 2)
            continue;
        const auto start = timecode(halves[0]);
        const QStringList words = halves[1].split(u' ', Qt::SkipEmptyParts);
        // Only the first word after "-->" is read, so cue settings following the end time are
        // ignored.
        const auto end = timecode(words.isEmpty() ? halves[1] : words[0]);
        // A timing line with no text line after it yields no cue.
        if (!start || !end || timing + 1 >= lines.size())
            continue;
        QString cueText = lines.mid(timing + 1).join(u'\n');
        cueText.remove(tag);
        cues.append({*start, *end, cueText});
    }
    // NaN starts go first in their original order, because a NaN cannot be ordered with < in the
    // sort below.
    const auto numbers
        = std::stable_partition(cues.begin(), cues.end(), [](const SubtitleCue& c) { return std::isnan(c.start); });
    std::stable_sort(numbers, cues.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    return cues;
}

}  // namespace subtitlereference
