#pragma once

#include "Features/WebBrowser/DetectedStream.h"
#include "Features/WebBrowser/WebViewPort.h"
#include "Navigation/NavigationParams.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class ContentRuleList;

// The state of one browser screen: what the page shows (title, address,
// history and loading flags), the last load failure, the ad-block switch, the
// last stream and every subtitle track the page scripts reported, and the
// pending request to play a stream natively. The stream, the flag and the
// tracks belong to the screen: they outlive navigations inside it.
// Main thread only.
class WebBrowserViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY pageTitleChanged)
    Q_PROPERTY(QString currentURL READ currentURL NOTIFY currentURLChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY canGoForwardChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(double estimatedProgress READ estimatedProgress NOTIFY estimatedProgressChanged)
    Q_PROPERTY(bool hasLoadFailure READ hasLoadFailure NOTIFY loadFailedMessageChanged)
    Q_PROPERTY(QString loadFailedMessage READ loadFailedText NOTIFY loadFailedMessageChanged)
    Q_PROPERTY(bool adBlockEnabled READ adBlockEnabled NOTIFY adBlockEnabledChanged)
    Q_PROPERTY(bool hasNativePlayableVideo READ hasNativePlayableVideo NOTIFY hasNativePlayableVideoChanged)
    Q_PROPERTY(int subtitleCount READ subtitleCount NOTIFY detectedSubtitlesChanged)
public:
    using RuleListProvider = std::function<QCoro::Task<std::shared_ptr<const ContentRuleList>>()>;
    using EventLogger = std::function<void(const QString& name, const QVariantMap& params)>;

    // A page may report any number of tracks; a screen keeps this many, and
    // this many bytes of their addresses and labels. Past them the tracks
    // reported longest ago go, so the page shown always gets its own in.
    static constexpr int kMaxSubtitles = 200;
    static constexpr qsizetype kMaxSubtitleBytes = 512 * 1024;

    struct Dependencies {
        RuleListProvider ruleList;  // empty: no list
        EventLogger logEvent;  // empty: Analytics::log
    };

    explicit WebBrowserViewModel(QObject* parent = nullptr);
    WebBrowserViewModel(Dependencies dependencies, QObject* parent = nullptr);
    ~WebBrowserViewModel() override;

    QString pageTitle() const { return m_pageTitle; }
    QString currentURL() const { return m_currentURL; }
    bool canGoBack() const { return m_canGoBack; }
    bool canGoForward() const { return m_canGoForward; }
    bool isLoading() const { return m_isLoading; }
    double estimatedProgress() const { return m_estimatedProgress; }
    const std::optional<QString>& loadFailedMessage() const { return m_loadFailedMessage; }
    void setLoadFailedMessage(std::optional<QString> message);
    bool hasLoadFailure() const { return m_loadFailedMessage.has_value(); }
    QString loadFailedText() const { return m_loadFailedMessage.value_or(QString()); }
    bool adBlockEnabled() const { return m_adBlockEnabled; }
    bool hasNativePlayableVideo() const { return m_hasNativePlayableVideo; }
    void setHasNativePlayableVideo(bool value);
    const std::optional<DetectedStream>& detectedStream() const { return m_detectedStream; }
    void setDetectedStream(std::optional<DetectedStream> stream);
    const QList<WebSubtitle>& detectedSubtitles() const { return m_detectedSubtitles; }
    int subtitleCount() const { return int(m_detectedSubtitles.size()); }
    const std::optional<NativePlayerParams>& nativePlayRequest() const { return m_nativePlayRequest; }
    void setNativePlayRequest(std::optional<NativePlayerParams> request);
    WebViewPort* webView() const { return m_webView; }
    // Where the ad-block list comes from.
    RuleListProvider ruleListProvider() const { return m_deps.ruleList; }
    // The provider every new model gets when given none; the starting one
    // returns no list.
    static void setDefaultRuleListProvider(RuleListProvider provider);
    static RuleListProvider defaultRuleListProvider();

    // Starts following `webView`; the six page fields take its values on the
    // next turn of the event loop and follow it from then on.
    void attach(WebViewPort* webView);
    // The toolbar's play button.
    Q_INVOKABLE void requestNativePlayback();
    Q_INVOKABLE void toggleAdBlock();
    // Adds the tracks whose address is new, in order, making room within
    // kMaxSubtitles and kMaxSubtitleBytes by dropping the tracks reported
    // longest ago; a known address keeps its place and first label, and
    // counts as reported now.
    void appendSubtitles(const QList<WebSubtitle>& subtitles);
    // Around the hand-off to the native player.
    void pauseAllWebMedia();
    void resumeWebMedia();

signals:
    void pageTitleChanged();
    void currentURLChanged();
    void canGoBackChanged();
    void canGoForwardChanged();
    void isLoadingChanged();
    void estimatedProgressChanged();
    void loadFailedMessageChanged();
    void adBlockEnabledChanged();
    void hasNativePlayableVideoChanged();
    void detectedStreamChanged();
    // Once per appended track.
    void detectedSubtitlesChanged();
    void nativePlayRequestChanged();

private:
    void readFromWebView(int field);
    static QCoro::Task<> applyAdBlock(QPointer<WebBrowserViewModel> self, QPointer<WebViewPort> webView, bool enabled);

    Dependencies m_deps;
    QString m_pageTitle;
    QString m_currentURL;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
    bool m_isLoading = false;
    double m_estimatedProgress = 0;
    std::optional<QString> m_loadFailedMessage;
    bool m_adBlockEnabled = false;
    quint64 m_adBlockGeneration = 0;  // one more for every switch
    bool m_hasNativePlayableVideo = false;
    std::optional<DetectedStream> m_detectedStream;
    QList<WebSubtitle> m_detectedSubtitles;
    qsizetype m_subtitleBytes = 0;
    QList<quint64> m_subtitleReportedAt;  // beside each track, in report turns
    quint64 m_subtitleReports = 0;
    std::optional<NativePlayerParams> m_nativePlayRequest;
    QPointer<WebViewPort> m_webView;
    QList<QMetaObject::Connection> m_observations;
};
