#pragma once

#include "Core/Models/SearchPromptBean.h"

#include <QList>
#include <QString>

// The recent searches, newest first, kept in the settings.
class SearchHistoryRepository {
public:
    QList<SearchPromptBean> getHistory() const;
    // Trims the keyword; blank ones are not stored.
    void saveHistory(const QString& keyword) const;
};
