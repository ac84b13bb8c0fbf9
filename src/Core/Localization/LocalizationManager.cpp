/*
 * Holds the chosen interface language as observable state and applies new choices. select() stores
 * the choice through LanguageMapper, mirrors it into the "AppleLanguages" preference, updates the
 * in-memory selection, logs, and emits choiceApplied before selectedChanged. The shared instance
 * is created on first use; the picker list is the mapper's table re-sorted by display name on
 * every call.
 */
#include "Core/Localization/LocalizationManager.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include <QCoreApplication>

#include <algorithm>

LocalizationManager::LocalizationManager(QObject* parent)
    : QObject(parent)
    , m_selected(LanguageMapper::userSelected())
{ }

LocalizationManager& LocalizationManager::shared()
{
    // Lives for the whole process.
    static LocalizationManager* instance = [] {
        auto* manager = new LocalizationManager();
        // Moved to the application's thread when an application exists, so queued calls posted to
        // it, such as the menu's activate(), run there; created before any application, it stays
        // on the creating thread.
        if (auto* app = QCoreApplication::instance())
            manager->moveToThread(app->thread());
        return manager;
    }();
    return *instance;
}

QList<SupportedLanguage> LocalizationManager::pickerItems()
{
    QList<SupportedLanguage> items = LanguageMapper::supported();
    // QString comparison goes by UTF-16 code units, not by locale rules: a name starting with
    // lowercase "e" sorts after one starting with "Z". Equal names keep their table order.
    std::stable_sort(items.begin(), items.end(), [](const SupportedLanguage& a, const SupportedLanguage& b) {
        return a.displayName < b.displayName;
    });
    return items;
}

void LocalizationManager::select(const std::optional<SupportedLanguage>& language)
{
    // Two choices are the same when both are absent or their apiCodes match.
    const bool same
        = (!language && !m_selected) || (language && m_selected && language->apiCode == m_selected->apiCode);
    if (same)
        return;

    LanguageMapper::setUserSelected(language);
    auto store = PreferencesStore::standard();
    const QString appleLanguages = QString::fromLatin1(UserDefaultsStorage::kAppleLanguages);
    // A one-entry list holding the folder name; removing the key gives the list back to the
    // system.
    if (language)
        store->setValue(appleLanguages, nlohmann::json::array({language->lproj.toStdString()}));
    else
        store->remove(appleLanguages);

    // Updated only after both stores are written.
    m_selected = language;

    // Worked out after the writes above, so it reflects the new choice.
    const QString apiLanguage = LanguageMapper::effective().apiCode;
    // The name logged for the system default.
    const QString name = language ? language->displayName : QStringLiteral("跟随系统");
    dlog(LogCategory::app,
         QStringLiteral("语言切换 → ") + name + QStringLiteral(" (API language=") + apiLanguage + QStringLiteral(")"));
    emit choiceApplied(apiLanguage);
    // Observers last: the screens they rebuild make their requests at once,
    // after the change has been logged and reported.
    emit selectedChanged();
}

void LocalizationManager::selectApiCode(const QString& apiCode)
{
    // An empty code means the system default.
    if (apiCode.isEmpty()) {
        select(std::nullopt);
        return;
    }
    // First row with an equal apiCode; an unknown code falls through and changes nothing.
    for (const auto& row : LanguageMapper::supported()) {
        if (row.apiCode == apiCode) {
            select(row);
            return;
        }
    }
}

QVariant LocalizationManager::selectedValue() const
{
    // A null QVariant while the system decides.
    return m_selected ? QVariant::fromValue(*m_selected) : QVariant();
}

QVariantList LocalizationManager::pickerItemsValue() const
{
    QVariantList out;
    for (const auto& row : pickerItems())
        out.append(QVariant::fromValue(row));
    return out;
}
