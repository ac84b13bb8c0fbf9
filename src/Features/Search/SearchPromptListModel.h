#pragma once

#include "Core/Models/SearchPromptBean.h"

#include <QAbstractListModel>
#include <QList>

// The rows of a suggestion or recent-search list: the first five entries of
// the list it is given.
class SearchPromptListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static constexpr int kMaxRows = 5;

    enum Role {
        KeywordRole = Qt::UserRole + 1,  // empty when absent
        ImageUrlRole,  // a QUrl, empty unless http or https
        MediaTypeTagRole,  // capitalised; empty when absent
        HasPictureRole,  // an image address is given: its 42 x 63 area is kept, loaded or not
    };

    explicit SearchPromptListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_items.size()); }
    const QList<SearchPromptBean>& items() const { return m_items; }
    // Keeps the first five; an equal list changes nothing.
    void setItems(const QList<SearchPromptBean>& items);

signals:
    void countChanged();

private:
    QList<SearchPromptBean> m_items;
};
