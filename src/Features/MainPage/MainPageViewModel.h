#pragma once

#include "Core/Models/ChannelBean.h"
#include "Core/Models/PrivacyConfig.h"
#include "Core/Networking/Cancellation.h"
#include "Core/Utilities/Clock.h"
#include "Core/Utilities/Resource.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <memory>

// One loaded page of a channel, under the code and the cursor (the last item
// shown) that were asked for.
struct MainPagePageData {
    QString channelCode;
    QList<SpotBean> list;
    qint64 lastSpotId = 0;
    bool operator==(const MainPagePageData&) const = default;
};

// The home page's loading states and requests: the channel list (with the
// optional World Cup channel), the next page of one channel, the policy
// configuration raced against a timer, the consent answer and the policy
// document addresses. Main thread only. Draws, logs and reports nothing.
class MainPageViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool privacyForceRefused READ privacyForceRefused NOTIFY privacyForceRefusedChanged)
public:
    using PageData = MainPagePageData;

    enum class PrivacyDocType { terms, privacy, uxp };

    static constexpr qint64 kPageSize = 10;
    static constexpr std::chrono::milliseconds kPrivacyTimeout{1500};

    // `clock` drives the policy time-out; it must outlive the view model.
    explicit MainPageViewModel(Clock* clock = Clock::system(), QObject* parent = nullptr);
    ~MainPageViewModel() override;

    const Resource<QList<ChannelBean>>& allChannelsState() const { return m_allChannelsState; }
    const Resource<PageData>& pageDataState() const { return m_pageDataState; }
    const Resource<PrivacyConfig>& privacyState() const { return m_privacyState; }
    bool privacyForceRefused() const { return m_privacyForceRefused; }

    // Supersedes a channel list still on its way.
    void getAllChannels();
    // Dropped while a page of the same channel is on its way; a page of
    // another channel on its way is given up for it.
    void loadPageData(const QString& channelCode, qint64 lastSpotId);
    // Does nothing once an outcome has been applied.
    void requestPrivacyConfig();
    void confirmPrivacyPolicy(bool isAccept);

    // The address of a policy document: the stored one when it is a web
    // address, else the fixed one on the maker's site.
    static QString privacyUrl(PrivacyDocType type);

    // Adds the World Cup channel as the third channel when the setting asks
    // for it and the list has none.
    static QList<ChannelBean> injectWorldCupChannel(QList<ChannelBean> channels);

signals:
    void allChannelsStateChanged();
    void pageDataStateChanged();
    void privacyStateChanged();
    void privacyForceRefusedChanged();

private:
    struct PolicyRace;

    void applyPrivacyConfig(const PrivacyConfig& config);
    void applyPrivacyFailure(std::exception_ptr error);
    void setConfig(const PrivacyConfig& config);

    void setAllChannelsState(Resource<QList<ChannelBean>> state);
    void setPageDataState(Resource<PageData> state);
    void setPrivacyState(Resource<PrivacyConfig> state);
    void setPrivacyForceRefused(bool value);

    Clock* m_clock;
    Resource<QList<ChannelBean>> m_allChannelsState = Resource<QList<ChannelBean>>::empty();
    Resource<PageData> m_pageDataState = Resource<PageData>::empty();
    Resource<PrivacyConfig> m_privacyState = Resource<PrivacyConfig>::empty();
    bool m_privacyForceRefused = false;
    bool m_isLoadingMore = false;
    QString m_loadingChannel;
    bool m_hasHandledPrivacyState = false;
    // Requests in flight, given up when superseded, decided or with the model.
    RequestScope* m_channelRequests = new RequestScope(this);
    RequestScope* m_pageRequests = new RequestScope(this);
    RequestScope* m_policyRequests = new RequestScope(this);
};
