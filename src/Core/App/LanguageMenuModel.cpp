/*
 * List model for the language menu. Row 0 is "System Default", row 1 the divider and every later
 * row one of the languages from pickerItems. Each read asks the LocalizationManager for the
 * current selection, activate writes it through select, and selectedChanged refreshes every row
 * and the title. Once the manager is gone the QPointer reads null, nothing is selected and row 0
 * shows as checked.
 */
#include "Core/App/LanguageMenuModel.h"

#include "Core/Localization/L.h"
#include "Core/Localization/LocalizationManager.h"

namespace {
const QString kCheck = QStringLiteral("✓ ");
}

LanguageMenuModel::LanguageMenuModel(LocalizationManager* manager, QObject* parent)
    : QAbstractListModel(parent), m_manager(manager), m_items(LocalizationManager::pickerItems())
{
    if (manager)
        connect(manager, &LocalizationManager::selectedChanged, this, &LanguageMenuModel::selectionChanged);
}

int LanguageMenuModel::rowCount(const QModelIndex& parent) const
{
    // Two fixed rows before the languages: n languages give n + 2 rows.
    return parent.isValid() ? 0 : kFirstLanguageRow + static_cast<int>(m_items.size());
}

QString LanguageMenuModel::menuTitle() const
{
    return L::s(QStringLiteral("Language"));
}

QString LanguageMenuModel::titleAt(int row) const
{
    const auto& selected = m_manager ? m_manager->selected() : std::optional<SupportedLanguage>();
    // The check mark is part of the text that is translated, so the whole title is looked up.
    if (row == 0)
        return L::s(selected ? QStringLiteral("System Default") : QStringLiteral("✓ System Default"));
    // The divider and rows out of range have no title.
    if (row < kFirstLanguageRow || row >= rowCount())
        return {};
    const SupportedLanguage& language = m_items[row - kFirstLanguageRow];
    // Language names are shown as they are, never translated.
    if (selected && selected->apiCode == language.apiCode)
        return kCheck + language.displayName;
    return language.displayName;
}

QVariant LanguageMenuModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const auto& selected = m_manager ? m_manager->selected() : std::optional<SupportedLanguage>();
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return titleAt(row);
    case SymbolRole:
        return row == 0 ? QStringLiteral("globe") : QString();
    case DividerRole:
        return row == kDividerRow;
    case CheckedRole:
        if (row == 0)
            return !selected.has_value();
        return row >= kFirstLanguageRow && selected
            && selected->apiCode == m_items[row - kFirstLanguageRow].apiCode;
    case ApiCodeRole:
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
    // Ignored without a manager, out of range or on the divider.
    if (!m_manager || row < 0 || row >= rowCount() || row == kDividerRow)
        return;
    if (row == 0)
        m_manager->select(std::nullopt);
    else
        m_manager->select(m_items[row - kFirstLanguageRow]);
}

void LanguageMenuModel::selectionChanged()
{
    // Titles are read from the selection, and the menu's own texts from the
    // language in force.
    emit dataChanged(index(0), index(rowCount() - 1));
    emit menuTitleChanged();
}
