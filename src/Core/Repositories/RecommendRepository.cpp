/*
 * Fetches the home page's channel list, and further pages of one channel, from the meta-search
 * service. Each call is one APIClient entity request made through a single process-wide instance.
 */
#include "Core/Repositories/RecommendRepository.h"

#include "Core/Networking/APIClient.h"

namespace {
constexpr auto kChannelAll = "api/v4/vexorama/metaSearch/android/channelAll";
constexpr auto kChannelNext = "api/v4/vexorama/metaSearch/android/channelNext";
}  // namespace

RecommendRepository& RecommendRepository::shared()
{
    static RecommendRepository repository;
    return repository;
}

QCoro::Task<QList<ChannelBean>> RecommendRepository::getAllChannels(CancelToken cancel)
{
    // The body is an empty JSON object because the channel list takes no parameters.
    co_return co_await APIClient::shared().requestEntity<QList<ChannelBean>>(
        QString::fromLatin1(kChannelAll), jsonc::Json::object(), {}, true, std::move(cancel));
}

QCoro::Task<ChannelBean> RecommendRepository::getChannelRecommend(QString channelCode, qint64 lastSpotId,
                                                                  qint64 pageSize, CancelToken cancel)
{
    // The three paging values go into the body as given. Nothing here checks pageSize or
    // lastSpotId.
    jsonc::Json params = {
        {"channelCode", channelCode.toStdString()},
        {"lastSpotId", lastSpotId},
        {"pageSize", pageSize},
    };
    co_return co_await APIClient::shared().requestEntity<ChannelBean>(QString::fromLatin1(kChannelNext),
                                                                      std::move(params), {}, true, std::move(cancel));
}
