/*
 * Shared fixtures for title-player tests that run without a network. SeriesPage builds a
 * __NEXT_DATA__ document, and FakeTitlePages serves such documents from memory after delays on a
 * ManualClock. FakeRecommendations and CountingSleepPrevention record what the screen asks of
 * them, and TitleScreenTest wires all of these into one TitlePlayerScreenModel. fresh() clears
 * every fake, the settings and the router and builds a new screen, so one test body can run
 * several table cases. Delays pass only when a test advances the clock, which lets tests order
 * page loads, cancellations and playback steps exactly.
 */
#pragma once

#include "Core/Networking/APIError.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Playback/SleepPrevention.h"
#include "Core/Playback/SubtitleFetcher.h"
#include "Core/Repositories/ZelturoRepository.h"
#include "Features/TitlePlayer/PlayerViewModel.h"
#include "Features/TitlePlayer/TitlePlayerScreenModel.h"
#include "Features/TitlePlayer/TitleSources.h"
#include "Navigation/AppRouter.h"

#include "support/CoroutineRunner.h"
#include "support/FakeMediaEngine.h"
#include "support/ManualClock.h"
#include "support/TempSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace titleplayer_test {

using namespace std::chrono_literals;

// Base of every address FakeTitlePages builds; its host matches the "host" the series pages name.
inline constexpr auto kSite = "https://z.test/";

// A "__NEXT_DATA__" document of a series page: its season, its episodes
// (each with an English and a Spanish subtitle, at addresses the fetcher
// refuses without going to the network), the title's seasons, a 720P
// and a 540P stream and two dubbings.
struct SeriesPage {
    QString websiteParam = QStringLiteral("show-s1");
    int season = 1;
    QList<int> episodes{1, 2, 3};
    int currentEpisode = 1;
    // Empty means the document has no "seasons" key.
    QList<std::pair<int, QString>> seasons;  // number, websiteParam
    // nullopt leaves out the "seasonText" key.
    std::optional<QString> seasonText = QStringLiteral("Season {{n}}");
    int category = 1;
    QString locale = QStringLiteral("en");
    // False leaves out "mediaInfoList", giving a page with nothing to play.
    bool withStreams = true;

    QString streamUrl(const QString& label) const
    {
        return QStringLiteral("https://cdn.test/%1/%2/%3.m3u8").arg(websiteParam).arg(currentEpisode).arg(label);
    }

    // The object is serialised and parsed back through NextDataRoot::fromJson, the same parser a
    // fetched page goes through.
    NextDataRoot root() const
    {
        QJsonArray eps;
        for (int n : episodes) {
            QJsonArray subs{
                QJsonObject{{"language", "English"},
                            {"languageAbbr", "en"},
                            {"subtitlingUrl", QStringLiteral("ftp://sub.test/%1/%2/en.srt").arg(websiteParam).arg(n)}},
                QJsonObject{{"language", "Spanish"},
                            {"languageAbbr", "es"},
                            {"subtitlingUrl", QStringLiteral("ftp://sub.test/%1/%2/es.srt").arg(websiteParam).arg(n)}}};
            // Every episode listed in `episodes` gets both subtitles, addressed by its own number
            // n.
            eps.append(
                QJsonObject{{"seriesNo", n}, {"name", QStringLiteral("Ep %1").arg(n)}, {"subtitlingList", subs}});
        }
        QJsonObject props{{"category", category},
                          {"name", "Show"},
                          {"websiteParam", websiteParam},
                          {"seriesNo", season},
                          {"currentEpisodeNumber", currentEpisode},
                          {"host", "z.test"},
                          {"episodeVo", eps},
                          {"dubbingList",
                           QJsonArray{QJsonObject{{"dubLang", "en"}, {"websiteParam", websiteParam}},
                                      QJsonObject{{"dubLang", "es"}, {"websiteParam", websiteParam + "-es"}}}}};
        if (seasonText)
            props.insert("seasonText", *seasonText);
        if (withStreams)
            props.insert("mediaInfoList",
                         QJsonArray{QJsonObject{{"currentDefinition", "GROOT_SD"}, {"mediaUrl", streamUrl("720")}},
                                    QJsonObject{{"currentDefinition", "GROOT_LD"}, {"mediaUrl", streamUrl("540")}}});
        if (!seasons.isEmpty()) {
            QJsonArray list;
            for (const auto& [n, param] : seasons)
                list.append(QJsonObject{{"seriesNo", n}, {"websiteParam", param}});
            props.insert("seasons", list);
        }
        // "locale" sits at the top level beside "props", as in a served page.
        const QJsonObject doc{{"props", QJsonObject{{"pageProps", props}}}, {"locale", locale}};
        return NextDataRoot::fromJson(QJsonDocument(doc).toJson(QJsonDocument::Compact));
    }
};

inline NextDataRoot rootFromJson(const char* json)
{
    return NextDataRoot::fromJson(QByteArray(json));
}

// Pages kept in memory, each answered after its own delay on a manual clock;
// an unknown address fails like an unreachable page. Addresses of other pages
// are kSite + the page parameter once a page is remembered.
class FakeTitlePages final : public TitlePageSource {
public:
    explicit FakeTitlePages(ManualClock& clock)
        : m_clock(clock)
    { }

    // Adding the same address again replaces the earlier page and delay.
    void add(const QString& url, NextDataRoot root, std::chrono::milliseconds delay = 0ms)
    {
        pages.insert(url, {std::move(root), delay});
    }
    void add(const QString& url, const SeriesPage& page, std::chrono::milliseconds delay = 0ms)
    {
        add(url, page.root(), delay);
    }

    // Every requested address is logged, including unknown ones. An unknown address yields a
    // default Page with zero delay, so it fails with 404 at once. The page is remembered only when
    // asked and only if the load was not cancelled by the end of its delay.
    QCoro::Task<NextDataRoot> fetchNextData(QString url, bool needRecord, CancelToken cancel) override
    {
        fetched.append(url);
        const auto page = pages.value(url);
        if (page.delay > 0ms)
            co_await m_clock.sleep(page.delay);
        if (!pages.contains(url))
            throw APIError::requestFailed(404);
        if (needRecord && !cancel.isCancelled())
            remembered = url;
        co_return page.root;
    }
    // Parsing is delegated to a real ZelturoRepository, so media info matches production
    // extraction.
    MediaInfo extractMediaInfo(const NextDataRoot& root) const override { return m_repository.extractMediaInfo(root); }
    std::optional<QString> constructUrl(const QString& websiteParam) const override
    {
        if (!remembered || unbuildable.contains(websiteParam))
            return std::nullopt;
        return QString::fromLatin1(kSite) + websiteParam;
    }
    std::optional<QString> constructWebUrlForDubbing(const std::optional<QString>& langCode) const override
    {
        // Only languages mapped in dubbingPages have a page, and only after a page has been
        // remembered.
        if (!remembered || !langCode || !dubbingPages.contains(*langCode))
            return std::nullopt;
        return QString::fromLatin1(kSite) + dubbingPages.value(*langCode);
    }

    struct Page {
        NextDataRoot root;
        std::chrono::milliseconds delay{0};
    };
    QMap<QString, Page> pages;
    QStringList fetched;
    std::optional<QString> remembered;
    QSet<QString> unbuildable;
    QMap<QString, QString> dubbingPages;  // language → page parameter

private:
    ManualClock& m_clock;
    ZelturoRepository m_repository{QStringLiteral("en")};
};

// Recommendations answered after a delay on the manual clock, or a failure.
class FakeRecommendations final : public RecommendationSource {
public:
    explicit FakeRecommendations(ManualClock& clock)
        : m_clock(clock)
    { }

    // The answer and the failure are read before the delay, so changing them mid-delay does not
    // affect this call. Failure takes precedence, and an unknown id answers an empty list.
    QCoro::Task<QList<MoreLikeItem>> getMoreLikeRecommendation(QString imdbId, CancelToken) override
    {
        requested.append(imdbId);
        const auto answer = answers.value(imdbId);
        const bool fails = failing.contains(imdbId);
        if (delay > 0ms)
            co_await m_clock.sleep(delay);
        if (fails)
            throw APIError::serverError(QStringLiteral("no such title"));
        co_return answer;
    }

    QMap<QString, QList<MoreLikeItem>> answers;
    QSet<QString> failing;
    QStringList requested;
    std::chrono::milliseconds delay{0};

private:
    ManualClock& m_clock;
};

class CountingSleepPrevention final : public SleepPrevention {
public:
    // Tokens count up from 1, so each begin gets a distinct token. `active` holds those not yet
    // ended, and `reasons` keeps every begin in order.
    Token begin(const QString& reason) override
    {
        reasons.append(reason);
        active.insert(m_next);
        return m_next++;
    }
    // QSet::remove of a token already ended or never issued does nothing.
    void end(Token token) override { active.remove(token); }

    QStringList reasons;
    QSet<Token> active;

private:
    Token m_next = 1;
};

// The id is "id-" plus the title, e.g. "id-Alpha" for "Alpha".
inline MoreLikeItem item(const QString& title)
{
    MoreLikeItem i;
    i.title = title;
    i.imdbId = QStringLiteral("id-") + title;
    return i;
}

// Positions are in milliseconds; season and episode default to 1.
inline PlaybackRecord record(const QString& webUrl, std::int64_t positionMs, std::int64_t durationMs,
                             std::int64_t season = 1, std::int64_t episode = 1)
{
    PlaybackRecord r;
    r.webUrl = webUrl;
    r.videoType = QStringLiteral("tv");
    r.seasonIndex = season;
    r.episodeIndex = episode;
    r.currentPosition = positionMs;
    r.totalDuration = durationMs;
    return r;
}

// One title-player screen over fakes: its engine, pages, recommendations,
// settings, router and clock.
class TitleScreenTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // Destroys the screen explicitly while the fakes it uses still exist.
    void TearDown() override { screen.reset(); }

    // A new screen over empty fakes, settings and router: one case of a table.
    void fresh()
    {
        // The old screen goes first, so it stops using the fakes before they are cleared.
        screen.reset();
        settings.reset();
        // Resetting before emplacing destroys the old temporary settings before the new ones are
        // made.
        settings.emplace();
        pages.pages.clear();
        pages.fetched.clear();
        pages.remembered.reset();
        pages.unbuildable.clear();
        pages.dubbingPages.clear();
        recommendations.answers.clear();
        recommendations.failing.clear();
        recommendations.requested.clear();
        recommendations.delay = 0ms;
        sleep.active.clear();
        sleep.reasons.clear();
        // An emptied router lets open() compute the new screen's path index from depth alone.
        router.popToRoot();
        engines.clear();
        TitlePlayerScreenModel::Dependencies deps;
        deps.engineFactory = [this] {
            auto engine = std::make_unique<FakeMediaEngine>();
            // Every engine is kept as a QPointer, so engines a screen has destroyed read as null.
            engines.append(QPointer<FakeMediaEngine>(engine.get()));
            return engine;
        };
        deps.clock = &clock;
        deps.sleepPrevention = &sleep;
        deps.pages = &pages;
        deps.recommendations = &recommendations;
        deps.subtitleFetcher = &subtitleFetcher;
        screen = std::make_unique<TitlePlayerScreenModel>(deps);
        screen->setRouter(&router);
    }

    // Opens the screen for `params` on top of the router.
    void open(const PlayerParams& params)
    {
        router.navigate(AppDestination::player(params));
        // depth − 1 is the destination just pushed.
        screen->setPathIndex(router.depth() - 1);
        screen->appear();
        // Runs whatever is due at once, so loads with zero delay finish before open returns.
        settle();
    }
    static PlayerParams series(const QString& webUrl = QStringLiteral("https://z.test/show-s1"))
    {
        PlayerParams p;
        p.webUrl = webUrl;
        p.videoTitle = QStringLiteral("Show");
        p.videoType = QStringLiteral("tv");
        p.episodeIndex = 1;
        p.seasonNo = 1;
        p.episodeTotal = 3;
        p.source = QStringLiteral("zelturo");
        return p;
    }
    // The imdbId is the key FakeRecommendations' `answers` and `failing` use.
    static PlayerParams film(const QString& imdbId = QStringLiteral("tt1"))
    {
        PlayerParams p;
        p.webUrl = QStringLiteral("https://z.test/film");
        p.videoTitle = QStringLiteral("Film");
        p.videoType = QStringLiteral("movie");
        p.imdbId = imdbId;
        return p;
    }

    // Advancing by zero runs what is already due without moving time.
    void settle() { clock.advance(0ms); }
    // The newest engine, or null if there is none or it has been destroyed.
    FakeMediaEngine* engine() const { return engines.isEmpty() ? nullptr : engines.last(); }
    MediaItem* currentItem() const { return engine() ? engine()->current : nullptr; }
    QString playingUrl() const { return currentItem() ? currentItem()->url().toString() : QString(); }
    // Counts across all engines, skipping destroyed ones, so items of cleaned-up engines no longer
    // count.
    int itemsCreated() const
    {
        int n = 0;
        for (const auto& e : engines)
            n += e ? e->created.size() : 0;
        return n;
    }
    // The current item becomes ready with `duration` s and plays `position` s.
    void readyAndAt(double duration, double position)
    {
        ASSERT_NE(currentItem(), nullptr);
        currentItem()->markReady(duration);
        engine()->time = position;
        clock.advance(PlayerManager::kTimeUpdateInterval);
    }
    // The current item plays to its end: the engine stands at its length.
    void endItem()
    {
        ASSERT_NE(currentItem(), nullptr);
        // The engine is placed at the item's length before finishing, so the end counts as
        // reached.
        engine()->time = currentItem()->duration();
        engine()->finishItem(currentItem());
        settle();
    }
    // The stream is cut off at `position` s: the media layer could not read
    // the rest and ends the item there.
    void cutItem(double position)
    {
        ASSERT_NE(currentItem(), nullptr);
        // Marks a read failure before finishing, so an end short of the length is seen as a cut
        // stream.
        currentItem()->markReadFailure();
        engine()->time = position;
        engine()->finishItem(currentItem());
        settle();
    }
    // 0 when no engine exists or nothing was seeks.
    double lastSeek() const { return engine() && !engine()->seeks.isEmpty() ? engine()->seeks.last().seconds : 0; }

    // Optional so fresh() can destroy and recreate the temporary settings.
    std::optional<testsupport::TempSettings> settings;
    ManualClock clock;
    // Fetcher, pages and recommendations hold the clock, so they are declared after it.
    SubtitleFetcher subtitleFetcher{&clock};
    FakeTitlePages pages{clock};
    FakeRecommendations recommendations{clock};
    CountingSleepPrevention sleep;
    AppRouter router;
    QList<QPointer<FakeMediaEngine>> engines;  // cleaned-up engines turn null
    std::unique_ptr<TitlePlayerScreenModel> screen;
};

}  // namespace titleplayer_test
