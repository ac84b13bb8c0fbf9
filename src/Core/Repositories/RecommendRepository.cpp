#include "Core/Repositories/RecommendRepository.h"

#include "Core/Networking/APIClient.h"

namespace {
constexpr auto kChannelAll = "api/v4/vexorama/metaSearch/android/channelAll";
constexpr auto kChannelNext = "api/v4/vexorama/metaSearch/android/channelNext";
constexpr auto kMoreLike = "api/v4/vexorama/moreLike/recommend/imdb";
}  // namespace

RecommendRepository& RecommendRepository::shared()
{
    static RecommendRepository repository;
    return repository;
}

QCoro::Task<QList<ChannelBean>> RecommendRepository::getAllChannels()
{
    co_return co_await APIClient::shared().requestEntity<QList<ChannelBean>>(
        QString::fromLatin1(kChannelAll), jsonc::Json::object(), {}, true);
}

QCoro::Task<ChannelBean> RecommendRepository::getChannelRecommend(QString channelCode, qint64 lastSpotId,
                                                                  qint64 pageSize)
{
    jsonc::Json params = {
        {"channelCode", channelCode.toStdString()},
        {"lastSpotId", lastSpotId},
        {"pageSize", pageSize},
    };
    co_return co_await APIClient::shared().requestEntity<ChannelBean>(QString::fromLatin1(kChannelNext),
                                                                      std::move(params), {}, true);
}

MoreLikeRepository& MoreLikeRepository::shared()
{
    static MoreLikeRepository repository;
    return repository;
}

QCoro::Task<QList<MoreLikeItem>> MoreLikeRepository::getMoreLikeRecommendation(QString imdbId)
{
    jsonc::Json params = {{"imdbId", imdbId.toStdString()}};
    MoreLikeResponse response = co_await APIClient::shared().requestEntity<MoreLikeResponse>(
        QString::fromLatin1(kMoreLike), std::move(params), {}, true);
    co_return response.list.value_or(QList<MoreLikeItem>{});
}
