#include "Core/Playback/SubtitleParser.h"

#include <QRegularExpression>
#include <QStringConverter>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// Blanks, tabs and the other Unicode space separators; no line breaks.
bool isLineSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmedLine(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isLineSpace(s[begin]))
        ++begin;
    while (end > begin && isLineSpace(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

locale_t cLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// A whole number by strtod's grammar in the C locale: no leading blank, nothing
// left over.
std::optional<double> readNumber(QStringView piece)
{
    if (piece.isEmpty())
        return std::nullopt;
    const QByteArray bytes = piece.toUtf8();
    const char* begin = bytes.constData();
    if (std::isspace(static_cast<unsigned char>(begin[0])))
        return std::nullopt;
    char* end = nullptr;
    const double value = strtod_l(begin, &end, cLocale());
    if (end == begin || end != begin + bytes.size())
        return std::nullopt;
    return value;
}

bool startsBefore(const SubtitleCue& a, const SubtitleCue& b)
{
    return a.start < b.start;
}

const QRegularExpression& markupTag()
{
    static const QRegularExpression re(QStringLiteral("<[^>]+>"));
    return re;
}

}  // namespace

namespace SubtitleParser {

std::optional<double> parseTimecode(const QString& timecode)
{
    QString text = trimmedLine(timecode).toString();
    text.replace(u',', u'.');
    const QStringList pieces = text.split(u':', Qt::KeepEmptyParts);
    if (pieces.size() != 2 && pieces.size() != 3)
        return std::nullopt;
    double values[3] = {0, 0, 0};
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const auto value = readNumber(pieces[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    if (pieces.size() == 2)
        return values[0] * 60 + values[1];
    return (values[0] * 3600 + values[1] * 60) + values[2];
}

QList<SubtitleCue> parseSRT(const QString& input)
{
    QString text = input;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');

    QList<SubtitleCue> cues;
    const QStringList blocks = text.split(QStringLiteral("\n\n"), Qt::KeepEmptyParts);
    for (const QString& block : blocks) {
        QList<QStringView> lines;
        for (QStringView raw : QStringView(block).split(u'\n')) {
            const QStringView line = trimmedLine(raw);
            if (!line.isEmpty() && line != u"WEBVTT")
                lines.append(line);
        }
        qsizetype timing = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(u"-->")) {
                timing = i;
                break;
            }
        }
        if (timing < 0)
            continue;
        const QList<QStringView> halves = lines[timing].split(u"-->");
        if (halves.size() != 2)
            continue;
        const auto start = parseTimecode(halves[0].toString());
        if (!start)
            continue;
        const QList<QStringView> words = halves[1].split(u' ', Qt::SkipEmptyParts);
        const auto end = parseTimecode((words.isEmpty() ? halves[1] : words[0]).toString());
        if (!end)
            continue;
        if (timing + 1 >= lines.size())
            continue;
        QString cueText;
        for (qsizetype i = timing + 1; i < lines.size(); ++i) {
            if (i > timing + 1)
                cueText += u'\n';
            cueText += lines[i];
        }
        cueText.remove(markupTag());
        cues.append({*start, *end, cueText});
    }
    // A start that is not a number has no order: comparing it would break the
    // sort. Such cues never show, so they go first, in file order, and only
    // numbers are sorted.
    const auto numbers
        = std::stable_partition(cues.begin(), cues.end(), [](const SubtitleCue& c) { return std::isnan(c.start); });
    std::stable_sort(numbers, cues.end(), startsBefore);
    return cues;
}

QString decodeText(const QByteArray& body)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(body);
}

}  // namespace SubtitleParser
