/*
 * Presents the language menu as a flat list model: row 0 is the system default, row 1 the divider,
 * and rows from kFirstLanguageRow on are the picker items, captured once at construction. Titles
 * and check marks are read live from the manager's selection rather than stored. Activating a row
 * posts the choice to the manager through the event queue, and the manager's selectedChanged comes
 * back through selectionChanged, which refreshes every row and the menu's own texts. Without a
 * manager, row 0 stays checked and activation does nothing.
 */
#include "Core/Localization/LanguageMenuModel.h"

#include "Core/Localization/L.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/LocalizationManager.h"

namespace {
// Put before the chosen language's name; row 0 uses its own translated texts with and without the
// mark instead.
const QString kCheck = QStringLiteral("\u2713 ");
}

LanguageMenuModel::LanguageMenuModel(LocalizationManager* manager, QObject* parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
    , m_items(LocalizationManager::pickerItems())
{
    // With no manager there is no connection, so the model never refreshes.
    if (manager)
        connect(manager, &LocalizationManager::selectedChanged, this, &LanguageMenuModel::selectionChanged);
}

int LanguageMenuModel::rowCount(const QModelIndex& parent) const
{
    // With the 69-row table this gives 71 rows: two fixed rows plus one per language.
    return parent.isValid() ? 0 : kFirstLanguageRow + static_cast<int>(m_items.size());
}

QString LanguageMenuModel::menuTitle() const
{
    return L::s(QStringLiteral("Language"));
}

QString LanguageMenuModel::label() const
{
    // A chosen language wins; otherwise the name of the language the system would pick.
    if (m_manager && m_manager->selected())
        return m_manager->selected()->displayName;
    return LanguageMapper::current().displayName;
}

bool LanguageMenuModel::isChecked(int row) const
{
    // Without a manager the selection counts as absent, which checks row 0.
    const auto& selected = m_manager ? m_manager->selected() : std::optional<SupportedLanguage>();
    if (row == 0)
        return !selected.has_value();
    // Compared by apiCode; the divider and rows out of range are never checked.
    return row >= kFirstLanguageRow && row < rowCount() && selected
        && selected->apiCode == m_items[row - kFirstLanguageRow].apiCode;
}

QString LanguageMenuModel::titleAt(int row) const
{
    if (row == 0)
        return isChecked(0) ? L::s(QStringLiteral("\u2713 System Default")) : L::s(QStringLiteral("System Default"));
    // The divider and rows past the end have no title.
    if (row < kFirstLanguageRow || row >= rowCount())
        return {};
    const QString& name = m_items[row - kFirstLanguageRow].displayName;
    return isChecked(row) ? kCheck + name : name;
}

QVariant LanguageMenuModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return titleAt(row);
    case SymbolRole:
        return row == 0 ? QStringLiteral("globe") : QString();
    case DividerRole:
        return row == kDividerRow;
    case CheckedRole:
        return isChecked(row);
    case ApiCodeRole:
        // Rows 0 and 1 carry an empty code.
        return row >= kFirstLanguageRow ? m_items[row - kFirstLanguageRow].apiCode : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageMenuModel::roleNames() const
{
    return {{TitleRole, "title"},
            {SymbolRole, "symbol"},
            {DividerRole, "isDivider"},
            {CheckedRole, "checked"},
            {ApiCodeRole, "apiCode"}};
}

void LanguageMenuModel::activate(int row)
{
    // The divider row and rows out of range are ignored, as is any call without a manager.
    if (!m_manager || row < 0 || row >= rowCount() || row == kDividerRow)
        return;
    const std::optional<SupportedLanguage> choice
        = row == 0 ? std::nullopt : std::optional<SupportedLanguage>(m_items[row - kFirstLanguageRow]);
    // A guarded copy: if the manager is destroyed before the queued call runs, the lambda does
    // nothing.
    QPointer<LocalizationManager> manager = m_manager;
    QMetaObject::invokeMethod(
        manager,
        [manager, choice] {
            if (manager)
                manager->select(choice);
        },
        Qt::QueuedConnection);
}

void LanguageMenuModel::selectionChanged()
{
    // Titles are read from the selection, and the menu's own texts from the
    // language in force.
    emit dataChanged(index(0), index(rowCount() - 1));
    // The label follows the language in force, so it changes with the selection too.
    emit textsChanged();
}
