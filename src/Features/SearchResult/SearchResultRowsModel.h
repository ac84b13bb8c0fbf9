#pragma once

#include "Core/Models/SearchResultItem.h"

#include <QAbstractListModel>
#include <QList>

// The rows of the page on display, in the service's order. Each item gets a
// media row (type 3) or a web row.
class SearchResultRowsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,  // SearchResultItem::id()
        IsMediaRowRole,
        ClickOpensWebRole,  // media rows: opened as a web page
        TitleRole,
        DomainRole,  // empty when absent
        DescriptionRole,
        YearRole,  // empty when absent
        MediaTypeTagRole,  // upper-cased; empty when absent
        TagsRole,  // the first four
        PosterRole,  // QUrl, empty for the placeholder
        PosterBlurRole,
        EpisodeChipsRole,  // [{label, isEllipsis}], empty when no strip
    };

    explicit SearchResultRowsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_items.size()); }
    const QList<SearchResultItem>& items() const { return m_items; }
    void setItems(const QList<SearchResultItem>& items);

    static bool isMediaRow(const SearchResultItem& item);
    // A media row not of the scraped site opens the web page.
    static bool clickOpensWeb(const SearchResultItem& item);

signals:
    void countChanged();

private:
    QList<SearchResultItem> m_items;
};
