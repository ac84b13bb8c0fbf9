/*
 * Serves the language menu rows: the system default at row 0, a divider at row 1, then the
 * manager's picker items from kFirstLanguageRow. Titles put a check mark on the selected language,
 * or on the system default when nothing is selected. The manager's selection changes refresh every
 * title and the label. Activation defers the manager's select call to the event loop.
 */
#include "Features/MainPage/MainPageLanguagePicker.h"

#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/LocalizationManager.h"

MainPageLanguagePicker::MainPageLanguagePicker(LocalizationManager* manager, QObject* parent)
    : QAbstractListModel(parent), m_manager(manager), m_items(LocalizationManager::pickerItems())
{
    if (manager)
        connect(manager, &LocalizationManager::selectedChanged, this, &MainPageLanguagePicker::selectionChanged);
}

int MainPageLanguagePicker::rowCount(const QModelIndex& parent) const
{
    // Two fixed rows plus the languages: with 5 languages there are 7 rows, and row 6 maps to
    // m_items[4].
    return parent.isValid() ? 0 : kFirstLanguageRow + static_cast<int>(m_items.size());
}

QString MainPageLanguagePicker::label() const
{
    if (m_manager && m_manager->selected())
        return m_manager->selected()->displayName;
    return LanguageMapper::current().displayName;
}

QString MainPageLanguagePicker::titleAt(int row) const
{
    const std::optional<SupportedLanguage> selected =
        m_manager ? m_manager->selected() : std::optional<SupportedLanguage>();
    // No selection means the system default is in effect, so its row carries the check.
    if (row == 0)
        return selected ? QStringLiteral("System Default") : QStringLiteral("\u2713 System Default");
    // The divider row and rows out of range get an empty title.
    if (row < kFirstLanguageRow || row >= rowCount())
        return {};
    const SupportedLanguage& language = m_items[row - kFirstLanguageRow];
    if (selected && selected->apiCode == language.apiCode)
        return QStringLiteral("\u2713 ") + language.displayName;
    return language.displayName;
}

QVariant MainPageLanguagePicker::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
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
    case ApiCodeRole:
        return row >= kFirstLanguageRow ? m_items[row - kFirstLanguageRow].apiCode : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> MainPageLanguagePicker::roleNames() const
{
    return {{TitleRole, "title"}, {SymbolRole, "symbol"}, {DividerRole, "isDivider"}, {ApiCodeRole, "apiCode"}};
}

void MainPageLanguagePicker::activate(int row)
{
    if (!m_manager || row < 0 || row >= rowCount() || row == kDividerRow)
        return;
    // Row 0 becomes nullopt, meaning the system default.
    const std::optional<SupportedLanguage> choice =
        row == 0 ? std::nullopt : std::optional<SupportedLanguage>(m_items[row - kFirstLanguageRow]);
    // Applied once the menu's own handler has returned: a new language
    // rebuilds every screen, this menu included.
    QPointer<LocalizationManager> manager = m_manager;
    QMetaObject::invokeMethod(
        manager, [manager, choice] {
            // The guarded pointer is checked again because the manager may be gone by the time the
            // queued call runs.
            if (manager)
                manager->select(choice);
        },
        Qt::QueuedConnection);
}

void MainPageLanguagePicker::selectionChanged()
{
    // Every row is refreshed because the check mark can move between any two of them.
    emit dataChanged(index(0), index(rowCount() - 1), {TitleRole, Qt::DisplayRole});
    emit labelChanged();
}
