/*
 * Presents a list of tab codes to views as rows, each exposing its code, a caption looked up
 * through MainPageScreenModel::getTabTitle, and whether it equals the selected code. setCodes
 * resets the whole model, setSelected notifies only the rows whose selection changed, and
 * refreshTitles notifies every row's caption.
 */
#include "Features/MainPage/MainPageTabsModel.h"

#include "Features/MainPage/MainPageScreenModel.h"

MainPageTabsModel::MainPageTabsModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int MainPageTabsModel::rowCount(const QModelIndex& parent) const
{
    // A list model has no children, so only the invisible root reports rows.
    return parent.isValid() ? 0 : count();
}

QVariant MainPageTabsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const QString& code = m_codes[index.row()];
    switch (role) {
    case CodeRole:
        return code;
    case Qt::DisplayRole:
    case TitleRole:
        return MainPageScreenModel::getTabTitle(code);
    case SelectedRole:
        return code == m_selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> MainPageTabsModel::roleNames() const
{
    return {{CodeRole, "code"}, {TitleRole, "title"}, {SelectedRole, "selected"}};
}

void MainPageTabsModel::setCodes(const QStringList& codes)
{
    if (codes == m_codes)
        return;
    beginResetModel();
    m_codes = codes;
    endResetModel();
    emit countChanged();
}

void MainPageTabsModel::setSelected(const QString& code)
{
    if (code == m_selected)
        return;
    const QString previous = m_selected;
    m_selected = code;
    // Rows holding the old or the new selected code are notified, so a code listed twice is
    // notified at each of its rows, and a code absent from the list notifies nothing.
    for (int row = 0; row < count(); ++row) {
        if (m_codes[row] == previous || m_codes[row] == code)
            emit dataChanged(index(row), index(row), {SelectedRole});
    }
}

void MainPageTabsModel::refreshTitles()
{
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {TitleRole, Qt::DisplayRole});
}
