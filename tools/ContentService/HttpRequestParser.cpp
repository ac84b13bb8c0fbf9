/*
 * Incremental HTTP/1.x request parser built as a state machine. parse consumes bytes from the
 * caller's buffer and leaves any unused bytes in place. It returns NeedMore until a whole request
 * is framed (Complete) or a fault is recorded (Error, with an HTTP status). The request line,
 * headers and trailers pass through takeLine, which charges them against one header byte budget,
 * and finishHead then validates the framing headers to choose a fixed-length, chunked or empty
 * body. Chunked bodies cycle through ChunkSize, ChunkData and ChunkDataEnd until a zero-size chunk
 * leads to Trailers. takeRequest hands over the result and resets, so pipelined bytes left in the
 * buffer can be parsed next.
 */
#include "ContentService/HttpRequestParser.h"

#include <cctype>

namespace ContentService {

namespace {

// Longest chunk-size line we accept (size, extensions and line end).
constexpr qsizetype kMaxChunkLine = 4096;

// Letters, digits and the listed punctuation form the token alphabet for methods and header names;
// spaces, ':', '/', controls and bytes above 0x7f are all rejected.
bool isTokenChar(char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
        return true;
    default:
        return false;
    }
}

bool isToken(const QByteArray& s)
{
    if (s.isEmpty())
        return false;
    for (char c : s) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// Tab is not treated as a control here, so header values may contain it; parseRequestLine rejects
// tabs separately.
bool isControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && u != '\t') || u == 0x7f;
}

// Strips only spaces and tabs from both ends; an all-blank input yields an empty array.
QByteArray trimBlanks(const QByteArray& s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && (s[begin] == ' ' || s[begin] == '\t'))
        ++begin;
    while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t'))
        --end;
    return s.mid(begin, end - begin);
}

// Comma-separated list elements, blank-trimmed and lower-cased, empties dropped.
QList<QByteArray> listElements(const QByteArray& value)
{
    QList<QByteArray> out;
    for (const QByteArray& part : value.split(',')) {
        QByteArray t = trimBlanks(part).toLower();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

}  // namespace

// Values of a repeated field, matched case-insensitively, are joined with ", " in arrival order;
// an absent field and a present empty one both give an empty array.
QByteArray ParsedRequest::header(const QByteArray& name) const
{
    QByteArray joined;
    bool found = false;
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            if (found)
                joined += ", ";
            joined += h.second;
            found = true;
        }
    }
    return joined;
}

// The Failed state is sticky: every later parse call returns Error until reset.
HttpRequestParser::Status HttpRequestParser::fail(int status)
{
    m_state = State::Failed;
    m_errorStatus = status;
    return Status::Error;
}

bool HttpRequestParser::takeLine(QByteArray& buffer, QByteArray& line, bool countsAsHeader)
{
    // Header lines may only use what is left of maxHeaderBytes across the request line, headers
    // and trailers; with a limit of 8192 and 8000 used, the next line gets 192 bytes including its
    // line end.
    const qsizetype limit = countsAsHeader ? m_limits.maxHeaderBytes - m_headerBytes : kMaxChunkLine;
    const qsizetype newline = buffer.indexOf('\n');
    if (newline < 0) {
        // Without a newline, a buffer already past the limit cannot hold a fitting line, so the
        // overflow is flagged now rather than after more input arrives.
        if (buffer.size() > limit)
            m_lineTooLong = true;
        return false;
    }
    // newline + 1 counts the LF itself against the limit.
    if (newline + 1 > limit) {
        m_lineTooLong = true;
        return false;
    }
    line = buffer.left(newline);
    buffer.remove(0, newline + 1);
    if (countsAsHeader)
        m_headerBytes += newline + 1;
    // A bare LF is accepted as a line end; a preceding CR is dropped.
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

HttpRequestParser::Status HttpRequestParser::parse(QByteArray& buffer)
{
    for (;;) {
        switch (m_state) {
        case State::Done:
            return Status::Complete;
        case State::Failed:
            return Status::Error;

        case State::RequestLine:
        case State::Headers:
        case State::Trailers: {
            QByteArray line;
            if (!takeLine(buffer, line, true))
                return m_lineTooLong ? fail(431) : Status::NeedMore;
            Status status = Status::NeedMore;
            if (m_state == State::RequestLine) {
                // A stray line end between keep-alive requests is tolerated.
                if (line.isEmpty())
                    continue;
                status = parseRequestLine(line);
            } else if (m_state == State::Headers) {
                // An empty line ends the header block and hands framing to finishHead.
                status = line.isEmpty() ? finishHead() : parseHeaderLine(line);
            } else if (line.isEmpty()) {
                // Non-empty trailer lines are ignored here but still count against the header
                // budget.
                m_state = State::Done;  // trailer fields are read and dropped
            }
            if (status == Status::Error)
                return status;
            continue;
        }

        case State::FixedBody:
        case State::ChunkData: {
            if (buffer.isEmpty())
                return Status::NeedMore;
            // Only the bytes the current body or chunk still needs are taken; with m_remaining 10
            // and 25 buffered, 10 are appended and 15 stay for the next chunk line or request.
            const qsizetype n = static_cast<qsizetype>(qMin<qint64>(m_remaining, buffer.size()));
            m_request.body.append(buffer.constData(), n);
            buffer.remove(0, n);
            m_remaining -= n;
            if (m_remaining == 0)
                m_state = (m_state == State::FixedBody) ? State::Done : State::ChunkDataEnd;
            continue;
        }

        case State::ChunkDataEnd:
            // Chunk data must be followed by CRLF or LF; a lone "\r" may be the first half of
            // CRLF, so more input is awaited.
            if (buffer.startsWith("\r\n")) {
                buffer.remove(0, 2);
            } else if (buffer.startsWith('\n')) {
                buffer.remove(0, 1);
            } else if (buffer.isEmpty() || buffer == "\r") {
                return Status::NeedMore;
            } else {
                return fail(400);
            }
            m_state = State::ChunkSize;
            continue;

        case State::ChunkSize: {
            QByteArray line;
            if (!takeLine(buffer, line, false))
                return m_lineTooLong ? fail(400) : Status::NeedMore;
            if (parseChunkSize(line) == Status::Error)
                return Status::Error;
            continue;
        }
        }
    }
}

HttpRequestParser::Status HttpRequestParser::parseRequestLine(const QByteArray& line)
{
    // Fields are split on single spaces, so "GET  / HTTP/1.1" gives four parts and fails the count
    // check.
    for (char c : line) {
        if (isControl(c) || c == '\t')
            return fail(400);
    }
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3)
        return fail(400);
    const QByteArray& method = parts[0];
    const QByteArray& target = parts[1];
    const QByteArray& version = parts[2];
    if (!isToken(method) || target.isEmpty())
        return fail(400);
    for (char c : target) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f)
            return fail(400);
    }
    // Accepted target forms are origin paths, "*", and absolute http/https URLs; anything else,
    // such as a bare authority, gets 400.
    if (!(target.startsWith('/') || target == "*" || target.startsWith("http://") || target.startsWith("https://")))
        return fail(400);
    // The version must be exactly "HTTP/d.d"; a major digit other than 1, such as HTTP/2.0, gets
    // 505 below.
    if (version.size() != 8 || !version.startsWith("HTTP/") || version[6] != '.'
        || !std::isdigit(static_cast<unsigned char>(version[5]))
        || !std::isdigit(static_cast<unsigned char>(version[7])))
        return fail(400);
    if (version[5] != '1')
        return fail(505);
    m_request.method = method;
    m_request.target = target;
    // A later 1.x minor version is answered as 1.1.
    m_request.minorVersion = version[7] == '0' ? 0 : 1;
    m_state = State::Headers;
    return Status::NeedMore;
}

HttpRequestParser::Status HttpRequestParser::parseHeaderLine(const QByteArray& line)
{
    // Obsolete line folding is refused rather than guessed at.
    if (line.startsWith(' ') || line.startsWith('\t'))
        return fail(400);
    for (char c : line) {
        if (isControl(c))
            return fail(400);
    }
    const qsizetype colon = line.indexOf(':');
    // colon <= 0 covers both a missing colon and an empty name; a blank before the colon then
    // fails isToken.
    if (colon <= 0)
        return fail(400);
    const QByteArray name = line.left(colon);
    if (!isToken(name))
        return fail(400);
    // The name is kept as sent; only the value is trimmed.
    m_request.headers.append({name, trimBlanks(line.mid(colon + 1))});
    return Status::NeedMore;
}

HttpRequestParser::Status HttpRequestParser::finishHead()
{
    const bool http11 = m_request.minorVersion >= 1;
    int hostCount = 0;
    QList<QByteArray> lengths;
    QList<QByteArray> codings;
    bool hasTransferEncoding = false;
    QList<QByteArray> connection;
    QByteArray expect;
    for (const auto& [name, value] : m_request.headers) {
        if (name.compare("Host", Qt::CaseInsensitive) == 0) {
            ++hostCount;
        } else if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            // Content-Length may be a comma list; each element is kept so that duplicates can be
            // compared below.
            const QList<QByteArray> values = value.split(',');
            for (const QByteArray& v : values)
                lengths.append(trimBlanks(v));
        } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            hasTransferEncoding = true;
            codings += listElements(value);
        } else if (name.compare("Connection", Qt::CaseInsensitive) == 0) {
            connection += listElements(value);
        } else if (name.compare("Expect", Qt::CaseInsensitive) == 0) {
            // If Expect repeats, the last value wins.
            expect = value.toLower();
        }
    }

    // HTTP/1.1 needs exactly one Host; HTTP/1.0 allows none or one.
    if (hostCount > 1 || (http11 && hostCount == 0))
        return fail(400);

    // HTTP/1.1 stays open unless "close" is listed; HTTP/1.0 stays open only with "keep-alive".
    m_request.keepAlive = http11 ? !connection.contains("close") : connection.contains("keep-alive");

    bool chunked = false;
    qint64 length = 0;
    if (hasTransferEncoding) {
        // Both framings at once is how requests get smuggled: refuse it.
        if (!lengths.isEmpty() || !http11 || codings.isEmpty() || codings.last() != "chunked")
            return fail(400);
        // "chunked" must appear exactly once and last; any other coding alongside it gets 501.
        if (codings.count("chunked") != 1)
            return fail(400);
        if (codings.size() != 1)
            return fail(501);
        chunked = true;
    } else if (!lengths.isEmpty()) {
        const QByteArray first = lengths.first();
        // Values are compared as text, so "5, 5" passes while "5, 6" and "05, 5" get 400.
        for (const QByteArray& v : lengths) {
            if (v != first)
                return fail(400);
        }
        if (first.isEmpty())
            return fail(400);
        for (char c : first) {
            if (c < '0' || c > '9')
                return fail(400);
        }
        QByteArray digits = first;
        // Leading zeros are stripped but one digit is kept ("000" becomes "0"); over 18 digits
        // could overflow qint64, so 413 is returned before conversion.
        while (digits.size() > 1 && digits.startsWith('0'))
            digits.remove(0, 1);
        if (digits.size() > 18)
            return fail(413);
        length = digits.toLongLong();
        if (length > m_limits.maxBodyBytes)
            return fail(413);
    }

    const bool bodyFollows = chunked || length > 0;
    // The continue flag is raised only when a body is actually expected.
    if (bodyFollows && http11 && expect == "100-continue")
        m_continuePending = true;

    if (chunked) {
        m_state = State::ChunkSize;
    } else if (length > 0) {
        m_remaining = length;
        // The reservation is capped at 1 MiB so that a large declared length does not allocate
        // everything up front.
        m_request.body.reserve(static_cast<qsizetype>(qMin<qint64>(length, 1024 * 1024)));
        m_state = State::FixedBody;
    } else {
        m_state = State::Done;
    }
    return Status::NeedMore;
}

HttpRequestParser::Status HttpRequestParser::parseChunkSize(const QByteArray& line)
{
    QByteArray size = line;
    // Chunk extensions after ';' are discarded unchecked.
    const qsizetype semicolon = size.indexOf(';');
    if (semicolon >= 0)
        size.truncate(semicolon);
    size = trimBlanks(size);
    if (size.isEmpty())
        return fail(400);
    qint64 value = 0;
    for (char c : size) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return fail(400);
        value = value * 16 + digit;
        // Checking after each digit keeps value bounded, so it cannot overflow; with a limit of
        // 1000, "3e9" reaches 1001 on its last digit and gets 413.
        if (value > m_limits.maxBodyBytes)
            return fail(413);
    }
    // A zero-size chunk ends the data, and trailer lines follow.
    if (value == 0) {
        m_state = State::Trailers;
        return Status::NeedMore;
    }
    // The limit also applies to the running total across all chunks.
    if (m_request.body.size() + value > m_limits.maxBodyBytes)
        return fail(413);
    m_remaining = value;
    m_state = State::ChunkData;
    return Status::NeedMore;
}

ParsedRequest HttpRequestParser::takeRequest()
{
    ParsedRequest out = std::move(m_request);
    reset();
    return out;
}

// One-shot read: the flag clears, so the caller sends at most one 100 Continue per request.
bool HttpRequestParser::takeContinueRequest()
{
    const bool pending = m_continuePending;
    m_continuePending = false;
    return pending;
}

// m_limits is left untouched, so the same limits apply to the next request.
void HttpRequestParser::reset()
{
    m_state = State::RequestLine;
    m_request = ParsedRequest{};
    m_headerBytes = 0;
    m_remaining = 0;
    m_errorStatus = 0;
    m_continuePending = false;
    m_lineTooLong = false;
}

}  // namespace ContentService
