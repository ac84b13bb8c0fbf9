/*
 * Serves at most kMaxRows suggestion or history entries to QML through four roles, reading any
 * absent optional field as empty text. setItems is the only way the rows change: it trims the list
 * it is given, skips a list equal to the shown one, and otherwise resets the whole model.
 */
#include "Features/Search/SearchPromptListModel.h"

#include "Core/Utilities/WebAddress.h"
#include "Core/Utilities/TextUtils.h"

#include <QUrl>

SearchPromptListModel::SearchPromptListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int SearchPromptListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SearchPromptListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const SearchPromptBean& item = m_items.at(index.row());
    switch (role) {
    case KeywordRole:
        return item.keyword.value_or(QString());
    case ImageUrlRole: {
        const QString address = item.imageUrl.value_or(QString());
        return WebAddress::webUrl(address).value_or(QUrl());
    }
    case MediaTypeTagRole:
        return TextUtils::capitalizedWords(item.mediaType.value_or(QString()));
    case HasPictureRole:
        return !item.imageUrl.value_or(QString()).isEmpty();
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchPromptListModel::roleNames() const
{
    return {{KeywordRole, "keyword"},
            {ImageUrlRole, "imageUrl"},
            {MediaTypeTagRole, "mediaTypeTag"},
            {HasPictureRole, "hasPicture"}};
}

void SearchPromptListModel::setItems(const QList<SearchPromptBean>& items)
{
    // Equality is checked after trimming, so a longer list whose first five entries match the
    // shown rows causes no reset at all.
    const QList<SearchPromptBean> shown = items.mid(0, kMaxRows);
    if (shown == m_items)
        return;
    const int before = count();
    beginResetModel();
    m_items = shown;
    endResetModel();
    // Example: replacing five rows with seven different ones resets the view but emits no
    // countChanged, since the count stays five.
    if (count() != before)
        emit countChanged();
}
