/*
 * Gives each destination case a stable name and makes destinations comparable and hashable, so
 * that equal destinations hash alike. Equality and hashing both separate by case first, then
 * compare or feed only that case's payload, and web-browser texts are taken in Unicode
 * normalization form C.
 */
#include "Navigation/AppDestination.h"

QString AppDestination::caseName() const
{
    switch (kind()) {
    case Case::search:
        return QStringLiteral("search");
    case Case::searchResult:
        return QStringLiteral("searchResult");
    case Case::player:
        return QStringLiteral("player");
    case Case::webBrowser:
        return QStringLiteral("webBrowser");
    case Case::nativePlayer:
        return QStringLiteral("nativePlayer");
    }
    // Reached only for a kind outside the enum's values.
    return {};
}

bool operator==(const AppDestination& a, const AppDestination& b)
{
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case AppDestination::Case::search:
        return true;
    case AppDestination::Case::searchResult:
        // The kinds are equal here, so both payload pointers are non-null.
        return *a.searchResultParams() == *b.searchResultParams();
    case AppDestination::Case::player:
        return *a.playerParams() == *b.playerParams();
    case AppDestination::Case::webBrowser:
        // A url or title counts as equal when its NFC forms match, so a precomposed é equals e
        // followed by a combining accent; canonicalHash hashes them alike.
        return canonicallyEqual(a.webBrowserParams()->url, b.webBrowserParams()->url)
            && canonicallyEqual(a.webBrowserParams()->title, b.webBrowserParams()->title);
    case AppDestination::Case::nativePlayer:
        return *a.nativePlayerParams() == *b.nativePlayerParams();
    }
    return false;
}

size_t qHash(const AppDestination& d, size_t seed)
{
    // The case index goes in first, so two cases whose payloads hash the same still produce
    // different results.
    size_t h = hashCombine(seed, qHash(static_cast<int>(d.kind()), 0));
    switch (d.kind()) {
    case AppDestination::Case::search:
        return h;
    case AppDestination::Case::searchResult:
        return qHash(*d.searchResultParams(), h);
    case AppDestination::Case::player:
        return qHash(*d.playerParams(), h);
    case AppDestination::Case::webBrowser:
        return canonicalHash(d.webBrowserParams()->title, canonicalHash(d.webBrowserParams()->url, h));
    case AppDestination::Case::nativePlayer:
        return qHash(*d.nativePlayerParams(), h);
    }
    return h;
}
