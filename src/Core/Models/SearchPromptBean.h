#pragma once

#include "Core/Models/JsonCoding.h"

#include <QList>
#include <QString>

#include <optional>

// One keyword suggestion of the service, or one stored search-history entry.
struct SearchPromptBean {
    std::optional<QString> keyword;
    std::optional<QString> imdbId;
    std::optional<QString> enTitle;
    std::optional<QString> originalTitle;
    std::optional<QString> mediaType;
    std::optional<QString> imageUrl;
    // Never read from JSON.
    std::optional<QString> originalKeyword;

    // A history entry: only the keyword is present.
    static SearchPromptBean fromKeyword(const QString& keyword);

    // The keyword when present (even empty), else a new UUID at every read.
    QString id() const;

    bool operator==(const SearchPromptBean&) const = default;

    static SearchPromptBean decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const SearchPromptBean& b, size_t seed = 0);

// The payload of a suggestion answer.
struct SearchPrompts {
    std::optional<QList<SearchPromptBean>> list;

    static SearchPrompts decode(jsonc::Value v, const std::string& path);
};
