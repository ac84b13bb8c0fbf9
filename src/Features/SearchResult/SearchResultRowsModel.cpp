/*
 * A flat list model that exposes the current page's result items to QML through named roles. Each
 * role is computed from the stored item on every data() call, and MediaResultRow supplies the
 * poster, blur and episode chip rules. setItems replaces the whole list with a model reset and
 * signals the count only when the size differs.
 */
#include "Features/SearchResult/SearchResultRowsModel.h"

#include "Features/SearchResult/MediaResultRow.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

SearchResultRowsModel::SearchResultRowsModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int SearchResultRowsModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : count();
}

bool SearchResultRowsModel::isMediaRow(const SearchResultItem& item)
{
    // clickOpensWeb is true for every non-playable item. Among media rows, only the media-style
    // web pages therefore open in the browser.
    return item.isPlayableMedia() || item.isMediaStyleWebpage();
}

bool SearchResultRowsModel::clickOpensWeb(const SearchResultItem& item)
{
    return !item.isPlayableMedia();
}

QVariant SearchResultRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const SearchResultItem& item = m_items.at(index.row());
    switch (role) {
    case ItemIdRole:
        return item.id();
    case IsMediaRowRole:
        return isMediaRow(item);
    case ClickOpensWebRole:
        return clickOpensWeb(item);
    case TitleRole:
        return item.title;
    case DomainRole:
        return item.domainValue.value_or(QString());
    case DescriptionRole:
        return item.desc;
    case YearRole:
        return item.year.value_or(QString());
    case MediaTypeTagRole:
        return item.mediaType.value_or(QString()).toUpper();
    case TagsRole:
        // Tags beyond kMaxTags (4) are cut, and an absent list gives an empty one.
        return QStringList(item.tags.value_or(QList<QString>{}).mid(0, MediaResultRow::kMaxTags));
    case PosterRole:
        return MediaResultRow::posterAddress(item);
    case PosterBlurRole:
        return MediaResultRow::posterBlur(item);
    case EpisodeChipsRole: {
        QVariantList chips;
        // showsEpisodeStrip guarantees that episodeTotal is present and at least 1 before it is
        // dereferenced below.
        if (!MediaResultRow::showsEpisodeStrip(item, clickOpensWeb(item)))
            return chips;
        for (const auto& entry : MediaResultRow::generateEpisodeEntries(*item.episodeTotal)) {
            // Each chip is a map so QML can read label and isEllipsis by name, in the same order
            // activateEpisodeChip indexes.
            chips.append(QVariantMap{
                {QStringLiteral("label"), MediaResultRow::entryLabel(entry)},
                {QStringLiteral("isEllipsis"), entry.kind == MediaResultRow::EpisodeEntry::Kind::ellipsis}});
        }
        return chips;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchResultRowsModel::roleNames() const
{
    return {{ItemIdRole, "itemId"},
            {IsMediaRowRole, "isMediaRow"},
            {ClickOpensWebRole, "clickOpensWeb"},
            {TitleRole, "title"},
            {DomainRole, "domain"},
            {DescriptionRole, "desc"},
            {YearRole, "year"},
            {MediaTypeTagRole, "mediaTypeTag"},
            {TagsRole, "tags"},
            {PosterRole, "poster"},
            {PosterBlurRole, "posterBlur"},
            {EpisodeChipsRole, "episodeChips"}};
}

void SearchResultRowsModel::setItems(const QList<SearchResultItem>& items)
{
    const int before = count();
    beginResetModel();
    m_items = items;
    endResetModel();
    // The reset already makes views reload; countChanged serves only the count property, so a
    // 20-row page replaced by another 20 rows emits nothing.
    if (count() != before)
        emit countChanged();
}
