/*
 * Reads and writes the search history kept by UserDefaultsStorage. Each stored keyword becomes a
 * prompt bean, and a keyword is trimmed before it is stored.
 */
#include "Core/Repositories/SearchHistoryRepository.h"

#include "Core/Persistence/UserDefaultsStorage.h"

QList<SearchPromptBean> SearchHistoryRepository::getHistory() const
{
    QList<SearchPromptBean> out;
    for (const auto& keyword : UserDefaultsStorage::getSearchHistory())
        out.append(SearchPromptBean::fromKeyword(keyword));
    return out;
}

void SearchHistoryRepository::saveHistory(const QString& keyword) const
{
    const QString trimmed = keyword.trimmed();
    if (trimmed.isEmpty())
        return;
    UserDefaultsStorage::saveSearchHistory(trimmed);
}
