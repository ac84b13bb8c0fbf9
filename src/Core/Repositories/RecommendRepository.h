#pragma once

#include "Core/Models/ChannelBean.h"
#include "Core/Models/MoreLikeItem.h"

#include <QCoro/QCoroTask>
#include <QList>

// The home page's channels and the pages of one channel.
class RecommendRepository {
public:
    static RecommendRepository& shared();

    QCoro::Task<QList<ChannelBean>> getAllChannels();
    QCoro::Task<ChannelBean> getChannelRecommend(QString channelCode, qint64 lastSpotId, qint64 pageSize);

private:
    RecommendRepository() = default;
};

// Titles similar to one, for the title player's recommendations.
class MoreLikeRepository {
public:
    static MoreLikeRepository& shared();

    // The payload's list, empty when the service sends none.
    QCoro::Task<QList<MoreLikeItem>> getMoreLikeRecommendation(QString imdbId);

private:
    MoreLikeRepository() = default;
};
