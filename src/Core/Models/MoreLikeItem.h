#pragma once

#include "Core/Models/JsonCoding.h"

#include <QList>
#include <QString>

#include <optional>

// One recommended title.
struct MoreLikeItem {
    std::optional<QString> imdbId;
    std::optional<QString> title;
    std::optional<QString> titleType;
    std::optional<QString> poster;
    std::optional<QString> year;
    std::optional<double> rating;

    // `imdbId` when present (even empty), else `title` when present, else a
    // new UUID at every read.
    QString id() const;

    bool operator==(const MoreLikeItem&) const = default;

    static MoreLikeItem decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const MoreLikeItem& item, size_t seed = 0);

// The payload of a recommendation answer; one malformed item fails it whole.
struct MoreLikeResponse {
    std::optional<QList<MoreLikeItem>> list;

    static MoreLikeResponse decode(jsonc::Value v, const std::string& path);
};
