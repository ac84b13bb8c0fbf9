#pragma once

#include "Core/Models/SearchPromptBean.h"
#include "Core/Models/SearchResultItem.h"
#include "Core/Networking/Cancellation.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// Keyword suggestions and the meta-search.
class SearchRepository {
public:
    static SearchRepository& shared();

    QCoro::Task<SearchPrompts> getSearchPrompts(QString keyword, CancelToken cancel = {});

    // Only keyword, pageNum and safe reach the request; the rest are taken
    // for the caller's convenience and not sent.
    QCoro::Task<SearchResults> getSearchResults(QString keyword, qint64 pageNum, qint64 safe, QString imdbId,
                                                QString enTitle, QString originalTitle, QString channelCode,
                                                QString spotMediaType, qint64 tmdbId, QString matchSource,
                                                QString matchMediaId, qint64 matchNo, CancelToken cancel = {});

    // The system locale's language code ("en", "de"), "en" when it has
    // none: the system's language, not the interface language.
    static QString systemLanguageCode();
    // Percent-encodes for a URL query: RFC 3986 query characters stay,
    // everything else becomes %XX per UTF-8 byte (upper-case hex).
    static QString encodeQueryComponent(const QString& text);
    // Results of the scraped site are left out of result pages.
    static QList<SearchResultItem> dropZelturoItems(const std::optional<QList<SearchResultItem>>& list);

private:
    SearchRepository() = default;
};
