#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace ContentService {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One request as it came off the wire; names and values are kept exactly as
// received (values without surrounding blanks).
struct ParsedRequest {
    QByteArray method;
    QByteArray target;
    int minorVersion = 1;  // HTTP/1.<minorVersion>
    HeaderList headers;
    QByteArray body;
    bool keepAlive = true;

    QByteArray header(const QByteArray& name) const;
};

// Incremental HTTP/1.x request parser. Feed it the connection's receive
// buffer; it consumes what it has used and leaves the rest (the next
// pipelined request) in place.
class HttpRequestParser {
public:
    enum class Status { NeedMore, Complete, Error };

    struct Limits {
        qsizetype maxHeaderBytes = 64 * 1024;
        qint64 maxBodyBytes = 64ll * 1024 * 1024;
    };

    HttpRequestParser() = default;
    explicit HttpRequestParser(Limits limits)
        : m_limits(limits)
    { }

    Status parse(QByteArray& buffer);

    // Valid after Complete; resets the parser for the next request.
    ParsedRequest takeRequest();

    // Valid after Error: 400, 413, 431, 501 or 505.
    int errorStatus() const { return m_errorStatus; }

    // True once per request when the client sent "Expect: 100-continue" and a
    // body is still to come; the connection then answers "100 Continue".
    bool takeContinueRequest();

private:
    enum class State { RequestLine, Headers, FixedBody, ChunkSize, ChunkData, ChunkDataEnd, Trailers, Done, Failed };

    Status fail(int status);
    // Returns false when no complete line is buffered yet.
    bool takeLine(QByteArray& buffer, QByteArray& line, bool countsAsHeader);
    Status parseRequestLine(const QByteArray& line);
    Status parseHeaderLine(const QByteArray& line);
    Status finishHead();
    Status parseChunkSize(const QByteArray& line);
    void reset();

    Limits m_limits;
    State m_state = State::RequestLine;
    ParsedRequest m_request;
    qsizetype m_headerBytes = 0;
    qint64 m_remaining = 0;
    int m_errorStatus = 0;
    bool m_continuePending = false;
    bool m_lineTooLong = false;
};

}  // namespace ContentService
