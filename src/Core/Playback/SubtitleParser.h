#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

struct SubtitleCue {
    double start = 0;  // seconds
    double end = 0;  // seconds; may be earlier than start
    QString text;  // lines joined by a line feed, markup tags removed

    friend bool operator==(const SubtitleCue&, const SubtitleCue&) = default;
};

// SRT and WebVTT files to timed cues. Pure functions: they keep no state and
// may run on any thread.
namespace SubtitleParser {

// SRT and WebVTT text to cues sorted by start (stable).
QList<SubtitleCue> parseSRT(const QString& text);
// "h:m:s" or "m:s" with ',' or '.' before the fraction, to seconds.
std::optional<double> parseTimecode(const QString& timecode);
// UTF-8 when the bytes are valid UTF-8 (a byte-order mark dropped), else
// ISO Latin-1.
QString decodeText(const QByteArray& body);
// The end of the cue that parseSRT(decodeText(body)) puts last, none without
// cues. Reads the body in pieces of `pieceBytes` and keeps no cue text, so it
// holds little beyond one piece and one block of text, whatever the body's
// size.
std::optional<double> lastCueEnd(QByteArrayView body, qsizetype pieceBytes = 64 * 1024);

}  // namespace SubtitleParser
