/*
 * Adapts the site repository and the similar-titles repository to the player's abstract page and
 * recommendation sources. Each ZelturoPageSource method hands its arguments to the repository it
 * was built over and returns that result unchanged. The two shared() accessors hand out
 * function-local statics, which are built on first call and then live for the rest of the program.
 */
#include "Features/TitlePlayer/TitleSources.h"

#include "Core/Repositories/MoreLikeRepository.h"
#include "Core/Repositories/ZelturoRepository.h"

QCoro::Task<NextDataRoot> ZelturoPageSource::fetchNextData(QString url, bool needRecord, CancelToken cancel)
{
    co_return co_await m_repository.fetchNextData(std::move(url), needRecord, cancel);
}

MediaInfo ZelturoPageSource::extractMediaInfo(const NextDataRoot& root) const
{
    return m_repository.extractMediaInfo(root);
}

std::optional<QString> ZelturoPageSource::constructUrl(const QString& websiteParam) const
{
    return m_repository.constructUrl(websiteParam);
}

std::optional<QString> ZelturoPageSource::constructWebUrlForDubbing(const std::optional<QString>& langCode) const
{
    return m_repository.constructWebUrlForDubbing(langCode);
}

TitlePageSource& TitlePageSource::shared()
{
    // Built once over the shared site repository, so every caller of TitlePageSource::shared()
    // reaches the same repository.
    static ZelturoPageSource source(ZelturoRepository::shared());
    return source;
}

namespace {
class SharedMoreLike final : public RecommendationSource {
public:
    QCoro::Task<QList<MoreLikeItem>> getMoreLikeRecommendation(QString imdbId, CancelToken cancel) override
    {
        co_return co_await MoreLikeRepository::shared().getMoreLikeRecommendation(std::move(imdbId), cancel);
    }
};
}  // namespace

RecommendationSource& RecommendationSource::shared()
{
    // Holds no state: each call goes to MoreLikeRepository::shared() at the moment it is made.
    static SharedMoreLike source;
    return source;
}
