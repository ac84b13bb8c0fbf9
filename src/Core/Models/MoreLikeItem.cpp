/*
 * Decodes recommendation answers into `MoreLikeItem` records and gives each one an identity and a
 * hash. Every field is read with `ObjectReader::optional`. `MoreLikeResponse` reads its list
 * through the same reader, one element type deep.
 */
#include "Core/Models/MoreLikeItem.h"

#include "Core/Models/RecordSupport.h"

QString MoreLikeItem::id() const
{
    if (imdbId)
        return *imdbId;
    if (title)
        return *title;
    return models::newUuidText();
}

// Every key is optional, so an empty JSON object decodes to an item with all fields absent. The id
// of such an item is then a new UUID at each read.
MoreLikeItem MoreLikeItem::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    MoreLikeItem item;
    item.imdbId = r.optional<QString>("imdbId");
    item.title = r.optional<QString>("title");
    item.titleType = r.optional<QString>("titleType");
    item.poster = r.optional<QString>("poster");
    item.year = r.optional<QString>("year");
    item.rating = r.optional<double>("rating");
    return item;
}

size_t qHash(const MoreLikeItem& item, size_t seed)
{
    return models::Hasher(seed)
        .add(item.imdbId)
        .add(item.title)
        .add(item.titleType)
        .add(item.poster)
        .add(item.year)
        .add(item.rating)
        .result();
}

// A missing or null "list" leaves `list` absent, not an empty list.
MoreLikeResponse MoreLikeResponse::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    MoreLikeResponse response;
    response.list = r.optional<QList<MoreLikeItem>>("list");
    return response;
}
