/*
 * Builds search suggestions and history entries. `fromKeyword` makes a history entry that holds a
 * keyword only. `decode` reads the six JSON fields of a suggestion. `originalKeyword` is never
 * decoded and can only be set in code, yet it still takes part in equality and the hash.
 */
#include "Core/Models/SearchPromptBean.h"

#include "Core/Models/RecordSupport.h"

SearchPromptBean SearchPromptBean::fromKeyword(const QString& keyword)
{
    SearchPromptBean b;
    b.keyword = keyword;
    return b;
}

QString SearchPromptBean::id() const
{
    // An entry made by `fromKeyword` always has a keyword, so its id is stable. Only a decoded
    // suggestion with no keyword gets a new UUID, and two reads of its id then differ.
    return keyword ? *keyword : models::newUuidText();
}

SearchPromptBean SearchPromptBean::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    SearchPromptBean b;
    b.keyword = r.optional<QString>("keyword");
    b.imdbId = r.optional<QString>("imdbId");
    b.enTitle = r.optional<QString>("enTitle");
    b.originalTitle = r.optional<QString>("originalTitle");
    b.mediaType = r.optional<QString>("mediaType");
    b.imageUrl = r.optional<QString>("imageUrl");
    return b;
}

// Includes `originalKeyword`, so two suggestions that differ only there hash apart, just as they
// compare unequal.
size_t qHash(const SearchPromptBean& b, size_t seed)
{
    return models::Hasher(seed)
        .add(b.keyword)
        .add(b.imdbId)
        .add(b.enTitle)
        .add(b.originalTitle)
        .add(b.mediaType)
        .add(b.imageUrl)
        .add(b.originalKeyword)
        .result();
}

SearchPrompts SearchPrompts::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    SearchPrompts p;
    p.list = r.optional<QList<SearchPromptBean>>("list");
    return p;
}
