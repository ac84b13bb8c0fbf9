/*
 * Asks the recommendation service for titles similar to one IMDb id through the shared APIClient,
 * and passes back only the reply's list.
 */
#include "Core/Repositories/MoreLikeRepository.h"

#include "Core/Networking/APIClient.h"

namespace {
constexpr auto kMoreLike = "api/v4/vexorama/moreLike/recommend/imdb";
}  // namespace

MoreLikeRepository& MoreLikeRepository::shared()
{
    // A function-local static is built on the first call, and that single instance is shared by
    // every caller.
    static MoreLikeRepository repository;
    return repository;
}

QCoro::Task<QList<MoreLikeItem>> MoreLikeRepository::getMoreLikeRecommendation(QString imdbId, CancelToken cancel)
{
    jsonc::Json params = {{"imdbId", imdbId.toStdString()}};
    MoreLikeResponse response = co_await APIClient::shared().requestEntity<MoreLikeResponse>(
        QString::fromLatin1(kMoreLike), std::move(params), {}, true, std::move(cancel));
    co_return response.list.value_or(QList<MoreLikeItem>{});
}
