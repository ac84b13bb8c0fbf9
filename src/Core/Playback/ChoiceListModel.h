#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

// A list a player's panel shows: each row a text, already in the interface
// language, whether it is the marked (selected) one, and for a
// recommendation card its poster's address. A new list of the same length
// updates the rows in place, so a view keeps its delegates and its place.
class ChoiceListModel : public QAbstractListModel {
    Q_OBJECT
    // The first marked row; -1 for none.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        SelectedRole,
        ImageRole,
    };

    struct Row {
        QString text;
        bool selected = false;
        QString image;
        bool operator==(const Row&) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(QList<Row> rows);
    const QList<Row>& rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    int selectedIndex() const;
    QStringList texts() const;

signals:
    void rowsChanged();

private:
    QList<Row> m_rows;
};
