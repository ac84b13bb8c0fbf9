#pragma once

#include <QList>
#include <QString>

#include <optional>

// A URI reference split into its parts by the grammar of RFC 3986.
struct UrlParts {
    struct QueryItem {
        QString name;  // percent-decoded; '+' stays '+'
        std::optional<QString> value;  // absent when the item has no '='
    };

    std::optional<QString> scheme;
    std::optional<QString> host;  // percent-decoded; absent without an authority
    std::optional<QString> port;
    QString path;  // percent-decoded
    std::optional<QString> query;  // as written, without the '?'
    std::optional<QString> fragment;

    // The query's items in order; none when there is no query or it is empty.
    QList<QueryItem> queryItems() const;

    // Strictly: any character outside the grammar (a blank, a quote,
    // non-ASCII text, a stray percent sign) makes the whole text unparsable.
    static std::optional<UrlParts> parse(const QString& text);
    // As a browser reads the text (see WebAddress): a text outside the strict
    // grammar is split in its percent-encoded form.
    static std::optional<UrlParts> parseTolerant(const QString& text);

    // A URL shortened for log lines: its host ("?" without one) and decoded
    // path, and the number of query items; never the query itself. A text that
    // does not parse strictly gives its first 80 characters before any '?' or
    // '#', followed by "?…" when it had either.
    static QString redact(const QString& text);
    // redact() of an address that the tolerant reading accepts: one outside
    // the strict grammar is shortened from its encoded form, so that its query
    // is counted, not copied.
    static QString redactWebAddress(const QString& text);
};

// Percent-decodes `text` (already validated) and reads the bytes as UTF-8.
QString percentDecoded(const QString& text);
