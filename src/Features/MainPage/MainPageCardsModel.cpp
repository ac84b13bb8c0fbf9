/*
 * Presents a list of SpotBean cards to QML as a list model, with one role per card field plus
 * derived text and flags. setItems() compares the new list with the current one. An extension
 * becomes row inserts, a truncation becomes row removals, and anything else is a full reset, each
 * change emitting countChanged().
 */
#include "Features/MainPage/MainPageCardsModel.h"

#include "Core/Utilities/WebAddress.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

bool startsWith(const QList<SpotBean>& list, const QList<SpotBean>& prefix)
{
    return prefix.size() <= list.size() && std::equal(prefix.begin(), prefix.end(), list.begin());
}

}  // namespace

MainPageCardsModel::MainPageCardsModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int MainPageCardsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant MainPageCardsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const SpotBean& item = m_items[index.row()];
    switch (role) {
    case ItemIdRole:
        return item.id();
    case Qt::DisplayRole:
    case TitleRole:
        return item.title.value_or(QString());
    case DescriptionRole:
        return item.desc.value_or(QString());
    case ImageRole: {
        const QString address = item.image.value_or(QString());
        // Only an http or https address with a host becomes a URL. Anything else gives an empty
        // QUrl, so the card loads no image.
        return WebAddress::webUrl(address).value_or(QUrl());
    }
    case YearAndGenresRole:
        return yearAndGenres(item);
    case BadgeRole:
        // The badge is the 1-based position: row 0 shows "1".
        return QString::number(index.row() + 1);
    case IsWorldCupRole:
        return isWorldCup(item);
    case ShowYearAndGenresRole:
        return showsYearAndGenres(item);
    case ShowDescriptionRole:
        return showsDescription(item);
    default:
        return {};
    }
}

QHash<int, QByteArray> MainPageCardsModel::roleNames() const
{
    return {{ItemIdRole, "itemId"},
            {TitleRole, "title"},
            {DescriptionRole, "desc"},
            {ImageRole, "image"},
            {YearAndGenresRole, "yearAndGenres"},
            {BadgeRole, "badge"},
            {IsWorldCupRole, "isWorldCup"},
            {ShowYearAndGenresRole, "showYearAndGenres"},
            {ShowDescriptionRole, "showDescription"}};
}

void MainPageCardsModel::setItems(const QList<SpotBean>& items)
{
    // Going from [A,B] to [A,B,C] inserts row 2. An equal list lands here too, appends nothing and
    // emits no signal.
    if (startsWith(items, m_items)) {
        append(items.mid(m_items.size()));
        return;
    }
    // Going from [A,B,C] to [A] removes rows 1 to 2, and an empty new list removes every row. Any
    // other change, such as [B,A], resets the model.
    if (startsWith(m_items, items)) {
        beginRemoveRows({}, static_cast<int>(items.size()), count() - 1);
        m_items.resize(items.size());
        endRemoveRows();
        emit countChanged();
        return;
    }
    beginResetModel();
    m_items = items;
    endResetModel();
    emit countChanged();
}

void MainPageCardsModel::append(const QList<SpotBean>& items)
{
    if (items.isEmpty())
        return;
    beginInsertRows({}, count(), count() + static_cast<int>(items.size()) - 1);
    m_items.append(items);
    endInsertRows();
    emit countChanged();
}

QString MainPageCardsModel::yearAndGenres(const SpotBean& item)
{
    QStringList parts;
    if (item.year && !item.year->isEmpty())
        parts << *item.year;
    if (item.genres) {
        for (const QString& genre : *item.genres) {
            if (!genre.isEmpty())
                parts << genre;
        }
    }
    // Year "2020" and genres ["Drama", "", "Crime"] give "2020 · Drama · Crime". With nothing set,
    // the text is empty.
    return parts.join(QStringLiteral(" \u00B7 "));
}

bool MainPageCardsModel::isWorldCup(const SpotBean& item)
{
    // The match is exact and case-sensitive.
    return item.channelCode && *item.channelCode == QLatin1String("world_cup");
}
