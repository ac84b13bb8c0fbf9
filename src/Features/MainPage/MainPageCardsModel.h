#pragma once

#include "Core/Models/ChannelBean.h"

#include <QAbstractListModel>
#include <QList>

// The cards of the home grid, in display order. Pages are appended as new
// rows and a shortened list drops only its tail, so the grid keeps the cells
// it has already built.
class MainPageCardsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        TitleRole,  // empty when absent
        DescriptionRole,  // empty when absent
        ImageRole,  // a QUrl, empty unless the address is http or https
        YearAndGenresRole,
        BadgeRole,  // the 1-based position as decimal digits
        IsWorldCupRole,
        ShowYearAndGenresRole,  // the card has its second line
        ShowDescriptionRole,  // the card has its description row
    };

    explicit MainPageCardsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_items.size()); }
    const QList<SpotBean>& items() const { return m_items; }

    // Shows `items`: rows are only appended or removed at the end when the
    // new list extends or shortens the current one; otherwise the list is
    // rebuilt.
    void setItems(const QList<SpotBean>& items);
    void append(const QList<SpotBean>& items);

    // The card's second line: year, then the non-empty genres, joined by " · ".
    static QString yearAndGenres(const SpotBean& item);
    static bool isWorldCup(const SpotBean& item);
    // The rows a card shows only when they have text.
    static bool showsYearAndGenres(const SpotBean& item) { return !yearAndGenres(item).isEmpty(); }
    static bool showsDescription(const SpotBean& item) { return !item.desc.value_or(QString()).isEmpty(); }

signals:
    void countChanged();

private:
    QList<SpotBean> m_items;
};
