/*
 * Serves a flat list of rows to views under three named roles, with Qt::DisplayRole answering as
 * the text role does. setRows resets the model only when the row count changes. A list of equal
 * length is compared row by row, and each differing row is replaced with its own dataChanged.
 * rowsChanged follows any real change, so count and selectedIndex are read again.
 */
#include "Core/Playback/ChoiceListModel.h"

int ChoiceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ChoiceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return row.text;
    case SelectedRole:
        return row.selected;
    case ImageRole:
        return row.image;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChoiceListModel::roleNames() const
{
    return {{TextRole, "text"}, {SelectedRole, "selected"}, {ImageRole, "image"}};
}

void ChoiceListModel::setRows(QList<Row> rows)
{
    // An equal list emits nothing, rowsChanged included.
    if (rows == m_rows)
        return;
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    } else {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i) == m_rows.at(i))
                continue;
            m_rows[i] = rows.at(i);
            emit dataChanged(index(int(i)), index(int(i)));
        }
    }
    emit rowsChanged();
}

int ChoiceListModel::selectedIndex() const
{
    // With several rows marked, the lowest one wins.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).selected)
            return int(i);
    return -1;
}

QStringList ChoiceListModel::texts() const
{
    QStringList out;
    for (const Row& row : m_rows)
        out.append(row.text);
    return out;
}
