#include "Core/Playback/SubtitleParser.h"

#include <QStringConverter>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

// One pass over the characters: lines are found, trimmed and sorted into
// blocks as they come, timecodes are read from the characters in place and
// each cue's text is copied once, with its tags left out on the way.
namespace {

// Blanks, tabs and the other Unicode space separators; no line breaks.
bool isLineSpace(char16_t c)
{
    if (c < 0x80)
        return c == u' ' || c == u'\t';
    return QChar(c).category() == QChar::Separator_Space;
}

QStringView trimmedLine(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isLineSpace(s[begin].unicode()))
        ++begin;
    while (end > begin && isLineSpace(s[end - 1].unicode()))
        --end;
    return s.mid(begin, end - begin);
}

locale_t cLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Plain decimals ("02.500", "5", ".5") of up to 15 digits: the digits as a
// whole number over a power of ten. Both are exact in a double, and the one
// rounding of the division gives the same value as strtod.
bool readPlainDecimal(const char* s, qsizetype size, double& value)
{
    static constexpr double kPowersOfTen[]
        = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::int64_t digits = 0;
    int count = 0;
    int fraction = -1;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            if (++count > 15)
                return false;
            digits = digits * 10 + (c - '0');
            if (fraction >= 0)
                ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    value = static_cast<double>(digits) / kPowersOfTen[std::max(fraction, 0)];
    return true;
}

// A whole number by strtod's grammar in the C locale: no leading blank,
// nothing left over. ',' counts as '.', so SRT milliseconds are a fraction.
std::optional<double> readNumber(QStringView piece)
{
    if (piece.isEmpty())
        return std::nullopt;
    // The length as the unsigned count it is, so the choice of buffer below
    // bounds every index written (a signed size would let the small buffer
    // take any negative value).
    const std::size_t length = static_cast<std::size_t>(piece.size());
    char small[64];
    std::string large;
    char* bytes = small;
    if (length >= sizeof small) {
        large.resize(length + 1);
        bytes = large.data();
    }
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t c = piece[qsizetype(i)].unicode();
        // The C locale reads no character outside ASCII, and a zero would
        // end the number early.
        if (c == 0 || c > 0x7f)
            return std::nullopt;
        bytes[i] = c == u',' ? '.' : static_cast<char>(c);
    }
    bytes[length] = '\0';
    double value = 0;
    if (readPlainDecimal(bytes, piece.size(), value))
        return value;
    if (std::isspace(static_cast<unsigned char>(bytes[0])))
        return std::nullopt;
    char* end = nullptr;
    value = strtod_l(bytes, &end, cLocale());
    if (end == bytes || end != bytes + piece.size())
        return std::nullopt;
    return value;
}

std::optional<double> readTimecode(QStringView timecode)
{
    const QStringView text = trimmedLine(timecode);
    QStringView pieces[3];
    qsizetype count = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u':')
            continue;
        if (count == 3)
            return std::nullopt;
        pieces[count++] = text.mid(from, i - from);
        from = i + 1;
    }
    if (count != 2 && count != 3)
        return std::nullopt;
    double values[3] = {0, 0, 0};
    for (qsizetype i = 0; i < count; ++i) {
        const auto value = readNumber(pieces[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    if (count == 2)
        return values[0] * 60 + values[1];
    return (values[0] * 3600 + values[1] * 60) + values[2];
}

constexpr QStringView kArrow = u"-->";

// The start and end of a timing line ("start --> end settings"), or nothing
// when it does not give both.
bool readTiming(QStringView line, qsizetype arrow, double& start, double& end)
{
    // Exactly one arrow: the line splits into two pieces.
    if (line.indexOf(kArrow, arrow + kArrow.size()) >= 0)
        return false;
    const auto first = readTimecode(line.first(arrow));
    if (!first)
        return false;
    // The end is the first word of the rest; words are parted by blanks only.
    const QStringView rest = line.sliced(arrow + kArrow.size());
    qsizetype begin = 0;
    while (begin < rest.size() && rest[begin] == u' ')
        ++begin;
    if (begin == rest.size())
        return false;
    qsizetype stop = begin;
    while (stop < rest.size() && rest[stop] != u' ')
        ++stop;
    const auto last = readTimecode(rest.sliced(begin, stop - begin));
    if (!last)
        return false;
    start = *first;
    end = *last;
    return true;
}

// `text` without its markup tags: every '<' with at least one character
// before the next '>' opens a tag that ends at that '>'.
QString withoutTags(QStringView text)
{
    if (!text.contains(u'<'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'<', i);
        if (open < 0) {
            out += text.sliced(i);
            break;
        }
        out += text.sliced(i, open - i);
        const qsizetype close = text.indexOf(u'>', open + 1);
        if (close < 0) {
            out += text.sliced(open);
            break;
        }
        if (close == open + 1) {
            out += u'<';
            i = open + 1;
        } else {
            i = close + 1;
        }
    }
    return out;
}

bool startsBefore(const SubtitleCue& a, const SubtitleCue& b)
{
    return a.start < b.start;
}

// The block being read: before its timing line, then gathering its text.
struct Block {
    bool timed = false;
    bool usable = false;
    double start = 0;
    double end = 0;
    qsizetype textLines = 0;
    QString text;  // reused from block to block

    void reset()
    {
        timed = usable = false;
        textLines = 0;
        text.resize(0);
    }

    void addLine(QStringView line)
    {
        if (!timed) {
            const qsizetype arrow = line.indexOf(kArrow);
            if (arrow >= 0) {
                timed = true;
                usable = readTiming(line, arrow, start, end);
            }
            return;
        }
        if (!usable)
            return;
        if (textLines++ > 0)
            text += u'\n';
        text += line;
    }

    // Hands a whole cue to `take(start, end, text)`.
    template <typename Take>
    void finish(Take&& take)
    {
        if (usable && textLines > 0)
            take(start, end, text);
        reset();
    }
};

// Reads the lines of `text` into `block`, handing each finished cue to
// `take`. A piece may end anywhere after a line feed: the next piece goes on
// with the same block, so reading a text in pieces ends as reading it whole.
// `last`: the text ends here, and so does its last block.
template <typename Take>
void readLines(QStringView text, Block& block, bool last, Take&& take)
{
    const char16_t* chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        // A line ends at a line feed, a carriage return, or both in that
        // order; an empty line with an end of its own closes the block.
        qsizetype stop = at;
        while (stop < size && chars[stop] != u'\n' && chars[stop] != u'\r')
            ++stop;
        const QStringView raw = text.sliced(at, stop - at);
        const bool ended = stop < size;
        at = stop;
        if (ended)
            at += (chars[stop] == u'\r' && stop + 1 < size && chars[stop + 1] == u'\n') ? 2 : 1;
        if (raw.isEmpty()) {
            if (ended)
                block.finish(take);
            continue;
        }
        const QStringView line = trimmedLine(raw);
        if (!line.isEmpty() && line != u"WEBVTT")
            block.addLine(line);
    }
    if (last)
        block.finish(take);
}

// The cue parseSRT puts last: the latest start (of equal starts, the last in
// the file); only when no start is a number, the last cue of the file.
struct LastCue {
    bool any = false;
    bool numbered = false;
    double start = 0;
    double end = 0;

    void take(double cueStart, double cueEnd)
    {
        const bool isNumber = !std::isnan(cueStart);
        if (numbered && (!isNumber || cueStart < start))
            return;
        any = true;
        numbered = isNumber;
        start = cueStart;
        end = cueEnd;
    }
};

}  // namespace

namespace SubtitleParser {

std::optional<double> parseTimecode(const QString& timecode)
{
    return readTimecode(timecode);
}

QList<SubtitleCue> parseSRT(const QString& input)
{
    QList<SubtitleCue> cues;
    Block block;
    readLines(QStringView(input), block, true, [&cues](double start, double end, const QString& text) {
        cues.append({start, end, withoutTags(text)});
    });

    // A start that is not a number has no order: comparing it would break the
    // sort. Such cues never show, so they go first, in file order, and only
    // numbers are sorted.
    const auto numbers
        = std::stable_partition(cues.begin(), cues.end(), [](const SubtitleCue& c) { return std::isnan(c.start); });
    if (!std::is_sorted(numbers, cues.end(), startsBefore))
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

std::optional<double> lastCueEnd(QByteArrayView body, qsizetype pieceBytes)
{
    pieceBytes = std::max<qsizetype>(pieceBytes, 1);
    // As decodeText reads it: UTF-8 when the whole body is, else Latin-1.
    // The first pass keeps nothing of what it decodes.
    bool isUtf8 = true;
    {
        QStringDecoder check(QStringDecoder::Utf8);
        QString scratch;
        for (qsizetype at = 0; at < body.size() && !check.hasError(); at += pieceBytes) {
            scratch = check.decode(body.sliced(at, std::min(pieceBytes, body.size() - at)));
            scratch.resize(0);
        }
        isUtf8 = !check.hasError();
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    Block block;
    // Text not yet read: what follows the last line feed of the pieces so far.
    QString pending;
    LastCue lastCue;
    const auto take = [&lastCue](double start, double end, const QString&) { lastCue.take(start, end); };
    for (qsizetype at = 0; at < body.size(); at += pieceBytes) {
        const QByteArrayView piece = body.sliced(at, std::min(pieceBytes, body.size() - at));
        pending += isUtf8 ? QString(utf8.decode(piece)) : QString::fromLatin1(piece);
        const qsizetype cut = pending.lastIndexOf(u'\n') + 1;
        if (cut > 0) {
            readLines(QStringView(pending).first(cut), block, false, take);
            pending.remove(0, cut);
        }
    }
    readLines(QStringView(pending), block, true, take);
    if (!lastCue.any)
        return std::nullopt;
    return lastCue.end;
}

}  // namespace SubtitleParser
