#pragma once

#include <QList>
#include <QString>

#include <optional>

// A URI reference split into its parts by the strict grammar of RFC 3986:
// any character outside the grammar (a blank, a quote, non-ASCII text, a
// stray percent sign) makes the whole text unparsable.
struct UrlParts {
    struct QueryItem {
        QString name;                  // percent-decoded; '+' stays '+'
        std::optional<QString> value;  // absent when the item has no '='
    };

    std::optional<QString> scheme;
    std::optional<QString> host;   // percent-decoded; absent without an authority
    std::optional<QString> port;
    QString path;                  // percent-decoded
    std::optional<QString> query;  // as written, without the '?'
    std::optional<QString> fragment;

    // The query's items in order; none when there is no query or it is empty.
    QList<QueryItem> queryItems() const;

    static std::optional<UrlParts> parse(const QString& text);
};

// Percent-decodes `text` (already validated) and reads the bytes as UTF-8.
QString percentDecoded(const QString& text);
