#pragma once

#include "Core/Models/MediaInfo.h"
#include "Core/Models/MoreLikeItem.h"
#include "Core/Models/NextDataRoot.h"
#include "Core/Networking/Cancellation.h"

#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

class ZelturoRepository;
class MoreLikeRepository;

// The title pages the player reads: the operations of the site repository the
// player needs, so that its rules can be driven with pages made in memory.
class TitlePageSource {
public:
    virtual ~TitlePageSource() = default;

    // A cancelled fetch leaves the remembered page as it was.
    virtual QCoro::Task<NextDataRoot> fetchNextData(QString url, bool needRecord, CancelToken cancel) = 0;
    virtual MediaInfo extractMediaInfo(const NextDataRoot& root) const = 0;
    virtual std::optional<QString> constructUrl(const QString& websiteParam) const = 0;
    virtual std::optional<QString> constructWebUrlForDubbing(const std::optional<QString>& langCode) const = 0;

    // Over ZelturoRepository::shared().
    static TitlePageSource& shared();
};

// The site repository behind the player's page source.
class ZelturoPageSource final : public TitlePageSource {
public:
    explicit ZelturoPageSource(ZelturoRepository& repository)
        : m_repository(repository)
    { }

    QCoro::Task<NextDataRoot> fetchNextData(QString url, bool needRecord, CancelToken cancel) override;
    MediaInfo extractMediaInfo(const NextDataRoot& root) const override;
    std::optional<QString> constructUrl(const QString& websiteParam) const override;
    std::optional<QString> constructWebUrlForDubbing(const std::optional<QString>& langCode) const override;

private:
    ZelturoRepository& m_repository;
};

// Titles similar to one.
class RecommendationSource {
public:
    virtual ~RecommendationSource() = default;

    virtual QCoro::Task<QList<MoreLikeItem>> getMoreLikeRecommendation(QString imdbId, CancelToken cancel) = 0;

    // Over MoreLikeRepository::shared().
    static RecommendationSource& shared();
};
