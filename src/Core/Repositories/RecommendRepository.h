/*
 * Declares the channel-loading singleton. Its constructor is private, so shared() yields the only
 * instance, and both calls return QCoro tasks that a CancelToken can stop.
 */
#pragma once

#include "Core/Models/ChannelBean.h"
#include "Core/Networking/Cancellation.h"

#include <QCoro/QCoroTask>
#include <QList>

// The home page's channels and the pages of one channel.
class RecommendRepository {
public:
    static RecommendRepository& shared();

    QCoro::Task<QList<ChannelBean>> getAllChannels(CancelToken cancel = {});
    QCoro::Task<ChannelBean> getChannelRecommend(QString channelCode, qint64 lastSpotId, qint64 pageSize,
                                                 CancelToken cancel = {});

private:
    RecommendRepository() = default;
};
