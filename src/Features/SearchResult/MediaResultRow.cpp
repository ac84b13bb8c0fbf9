/*
 * Pure functions that turn a search result item into the parts of a media row. They decide the
 * poster address and blur, whether the episode strip appears, its chips and labels, and the
 * EpisodeClickAction each tap yields.
 */
#include "Features/SearchResult/MediaResultRow.h"

#include "Core/Localization/L.h"
#include "Core/Utilities/WebAddress.h"

namespace MediaResultRow {

QUrl posterAddress(const SearchResultItem& item)
{
    QString address;
    // Fields are tried in portrait, landscape, thumbnail order, skipping absent or empty ones. If
    // none qualifies, the empty string is passed on and a missing result becomes an empty QUrl.
    for (const auto* field : {&item.coverVerticalUrl, &item.coverHorizontalUrl, &item.thumbnail}) {
        if (*field && !(*field)->isEmpty()) {
            address = **field;
            break;
        }
    }
    return WebAddress::webUrl(address).value_or(QUrl());
}

double posterBlur(const SearchResultItem& item)
{
    // Any blur value other than 1, or none at all, means no blur.
    return item.blur && *item.blur == 1 ? kBlurRadius : 0;
}

bool showsEpisodeStrip(const SearchResultItem& item, bool clickOpensWeb)
{
    return !clickOpensWeb && item.mediaType && *item.mediaType == QLatin1String("tv") && item.episodeTotal
        && *item.episodeTotal >= 1;
}

QList<EpisodeEntry> generateEpisodeEntries(qint64 total)
{
    // Example: total 10 gives 1, 2, 3, 4, ..., 9, 10; a total of 0 or less gives an empty list.
    if (total > 7) {
        return {EpisodeEntry::episode(1),    EpisodeEntry::episode(2), EpisodeEntry::episode(3),
                EpisodeEntry::episode(4),    EpisodeEntry::ellipsis(), EpisodeEntry::episode(total - 1),
                EpisodeEntry::episode(total)};
    }
    QList<EpisodeEntry> entries;
    for (qint64 n = 1; n <= total; ++n)
        entries.append(EpisodeEntry::episode(n));
    return entries;
}

QString entryLabel(const EpisodeEntry& entry)
{
    if (entry.kind == EpisodeEntry::Kind::ellipsis)
        return QStringLiteral("...");
    return L::s(QStringLiteral("episode_number")).arg(entry.number);
}

EpisodeClickAction rowClickAction()
{
    return {1, 1, false};
}

EpisodeClickAction entryAction(const EpisodeEntry& entry)
{
    if (entry.kind == EpisodeEntry::Kind::ellipsis)
        return {4, 5, true};
    return {entry.number, 1, false};
}

}  // namespace MediaResultRow
