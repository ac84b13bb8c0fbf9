#pragma once

#include "Core/Models/MoreLikeItem.h"
#include "Core/Networking/Cancellation.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

// Titles similar to one, for the title player's recommendations.
class MoreLikeRepository {
public:
    static MoreLikeRepository& shared();

    // The payload's list, empty when the service sends none.
    QCoro::Task<QList<MoreLikeItem>> getMoreLikeRecommendation(QString imdbId, CancelToken cancel = {});

private:
    MoreLikeRepository() = default;
};
