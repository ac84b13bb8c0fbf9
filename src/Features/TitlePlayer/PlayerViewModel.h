#pragma once

#include "Core/Models/MediaInfo.h"
#include "Core/Models/MoreLikeItem.h"
#include "Core/Models/NextDataRoot.h"
#include "Core/Networking/Cancellation.h"
#include "Core/Utilities/Resource.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <cstdint>
#include <optional>

class TitlePageSource;
class RecommendationSource;

// The title player's state: the page being played with its media details,
// the title's seasons merged from every page seen, the current season and
// episode, which episode comes next, the recommendations, and the subtitle
// and resolution the user chose while the screen lives. Main thread only;
// nothing of it is stored.
class PlayerViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString playbackUrl READ playbackUrl WRITE setPlaybackUrl NOTIFY playbackUrlChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString videoType READ videoType WRITE setVideoType NOTIFY videoTypeChanged)
    Q_PROPERTY(qint64 currentEpisodeIndex READ currentEpisodeIndex WRITE setCurrentEpisodeIndex NOTIFY
                   currentEpisodeIndexChanged)
    Q_PROPERTY(qint64 seasonNo READ seasonNo WRITE setSeasonNo NOTIFY seasonNoChanged)
    Q_PROPERTY(qint64 browsingSeasonNo READ browsingSeasonNo WRITE setBrowsingSeasonNo NOTIFY browsingSeasonNoChanged)
    Q_PROPERTY(qint64 episodeTotal READ episodeTotal WRITE setEpisodeTotal NOTIFY episodeTotalChanged)
public:
    struct NextEpisode {
        std::int64_t seasonNo = 0;
        std::int64_t episodeIndex = 0;
        std::optional<QString> websiteParam;
        bool operator==(const NextEpisode&) const = default;
    };

    // Null sources: the shared repositories.
    explicit PlayerViewModel(TitlePageSource* pages = nullptr, RecommendationSource* recommendations = nullptr,
                             QObject* parent = nullptr);
    ~PlayerViewModel() override;

    static const QList<float>& speedOptions();

    const Resource<QList<MoreLikeItem>>& moreLikeResultState() const { return m_moreLikeResultState; }
    const std::optional<MediaInfo>& currentMediaInfo() const { return m_currentMediaInfo; }
    const std::optional<QList<SeasonBean>>& seasonList() const { return m_seasonList; }
    QString playbackUrl() const { return m_playbackUrl; }
    QString title() const { return m_title; }
    QString videoType() const { return m_videoType; }
    qint64 currentEpisodeIndex() const { return m_currentEpisodeIndex; }
    qint64 seasonNo() const { return m_seasonNo; }
    qint64 browsingSeasonNo() const { return m_browsingSeasonNo; }
    qint64 episodeTotal() const { return m_episodeTotal; }
    const std::optional<QString>& savedSubtitleLangCode() const { return m_savedSubtitleLangCode; }
    const std::optional<QString>& savedDefinitionLabel() const { return m_savedDefinitionLabel; }

    void setPlaybackUrl(const QString& value);
    void setTitle(const QString& value);
    void setVideoType(const QString& value);
    void setCurrentEpisodeIndex(qint64 value);
    void setSeasonNo(qint64 value);
    void setBrowsingSeasonNo(qint64 value);
    void setEpisodeTotal(qint64 value);
    void setSavedSubtitleLangCode(std::optional<QString> value);
    void setSavedDefinitionLabel(std::optional<QString> value);
    // Replace what pages would give (a restored state, or a test's).
    void setCurrentMediaInfo(std::optional<MediaInfo> info);
    void setSeasonList(std::optional<QList<SeasonBean>> seasons);
    // Points the current media info at another resolution; nothing without
    // media info.
    void setCurrentDefinition(const std::optional<QString>& label, const std::optional<QString>& mediaUrl);

    // Loads the page at `url`, remembers it as the page being played, makes
    // its details the current media info and, for a series, merges its
    // seasons. Absent when the page fails, or when `cancel` fired meanwhile:
    // a load given up changes nothing.
    QCoro::Task<std::optional<MediaInfo>> loadMedia(QString url, CancelToken cancel = {});
    // Loads another page of the title without remembering it and merges its
    // seasons; a failed page changes nothing.
    QCoro::Task<> loadSeasonEpisodes(QString url);
    // The episode after the current one, or absent.
    std::optional<NextEpisode> getNextEpisodeInfo() const;
    // Starts the request for titles like `imdbId`; an empty id does nothing.
    // A newer request supersedes an older one still running.
    void fetchMoreLikeRecommendation(const QString& imdbId);

    QList<SubtitleBean> getSubtitleList() const;
    QList<DefinitionBean> getDefinitionList() const;
    QList<DubbingBean> getDubbingList() const;

    static std::optional<QList<SeasonBean>> extractSeasonsInfo(const NextDataRoot& root);
    // `existing` with `incoming` folded in: known seasons updated in place,
    // new ones appended in their order.
    static QList<SeasonBean> mergeSeasons(const QList<SeasonBean>& existing, const QList<SeasonBean>& incoming);

signals:
    void moreLikeResultStateChanged();
    void currentMediaInfoChanged();
    void seasonListChanged();
    void playbackUrlChanged();
    void titleChanged();
    void videoTypeChanged();
    void currentEpisodeIndexChanged();
    void seasonNoChanged();
    void browsingSeasonNoChanged();
    void episodeTotalChanged();
    void savedSubtitleLangCodeChanged();
    void savedDefinitionLabelChanged();

private:
    void mergeSeasonList(const QList<SeasonBean>& incoming);
    void setMoreLikeResultState(Resource<QList<MoreLikeItem>> state);

    TitlePageSource* m_pages;
    RecommendationSource* m_recommendations;
    RequestScope* m_moreLikeScope;

    Resource<QList<MoreLikeItem>> m_moreLikeResultState = Resource<QList<MoreLikeItem>>::empty();
    std::optional<MediaInfo> m_currentMediaInfo;
    std::optional<QList<SeasonBean>> m_seasonList;
    QString m_playbackUrl;
    QString m_title;
    QString m_videoType;
    qint64 m_currentEpisodeIndex = 1;
    qint64 m_seasonNo = 1;
    qint64 m_browsingSeasonNo = 1;
    qint64 m_episodeTotal = 0;
    std::optional<QString> m_savedSubtitleLangCode;
    std::optional<QString> m_savedDefinitionLabel;
};
