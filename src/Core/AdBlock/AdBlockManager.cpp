/*
 * Builds the advertising rule text from a fixed host table and a fixed selector list, and turns it
 * into a compiled list through a rule store. ruleList first serves the cached list. Otherwise it
 * gets a store from the provider and looks, on a worker thread, for a list already stored under
 * kIdentifier for the same text. Only when none is found does it compile, also on a worker thread.
 * A successful lookup or compile fills m_cachedRuleList; a failure returns nullptr and leaves the
 * cache empty, so a later call tries again.
 */
#include "Core/AdBlock/AdBlockManager.h"

#include "Core/Debug/DebugLog.h"

#include <QCoro/QCoroFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Advertising and tracking hosts, as unanchored patterns: a third-party load
// whose address holds one of these texts anywhere is blocked.
const char* const kHosts[] = {
    "doubleclick.net",
    "googlesyndication.com",
    "googleadservices.com",
    "google-analytics.com",
    "googletagmanager.com",
    "googletagservices.com",
    "adnxs.com",
    "adsrvr.org",
    "advertising.com",
    "amazon-adsystem.com",
    "taboola.com",
    "outbrain.com",
    "criteo.com",
    "criteo.net",
    "pubmatic.com",
    "rubiconproject.com",
    "openx.net",
    "casalemedia.com",
    "moatads.com",
    "scorecardresearch.com",
    "quantserve.com",
    "adform.net",
    "smartadserver.com",
    "yieldmo.com",
    "sharethrough.com",
    "teads.tv",
    "popads.net",
    "popcash.net",
    "propellerads.com",
    "exoclick.com",
    "juicyads.com",
    "trafficjunky.net",
    "adcash.com",
    "mgid.com",
    "revcontent.com",
    "zedo.com",
    "bidswitch.net",
    "contextweb.com",
    "33across.com",
    "adroll.com",
    "hotjar.com",
    "mathtag.com",
    "serving-sys.com",
    "onclickads.net",
    "adsterra.com",
    "hilltopads.net",
    "yandexadexchange.net",
    "ads.yahoo.com",
    "ads.linkedin.com",
    "analytics.tiktok.com",
};

// Escapes each dot so that it matches only a literal dot: "teads.tv" becomes "teads\.tv". No other
// metacharacter is escaped.
QString escapedPattern(const char* host)
{
    return QString::fromLatin1(host).replace(QLatin1Char('.'), QStringLiteral("\\."));
}

}  // namespace

AdBlockManager& AdBlockManager::shared()
{
    // The provider defers asking for the default store until ruleList needs one. The static is
    // built on the first call, and C++ makes that initialisation happen once.
    static AdBlockManager instance([] { return ContentRuleStore::defaultStore(); });
    return instance;
}

AdBlockManager::AdBlockManager(StoreProvider store)
    : m_store(std::move(store))
{ }

const QStringList& AdBlockManager::hostPatterns()
{
    // Built once on the first call; the returned reference stays valid for the rest of the
    // process.
    static const QStringList patterns = [] {
        QStringList out;
        for (const char* host : kHosts)
            out.append(escapedPattern(host));
        return out;
    }();
    return patterns;
}

const QString& AdBlockManager::cosmeticSelectors()
{
    // Joined into one selector list, so a single hiding rule carries every selector.
    static const QString selectors = QStringList{
        QStringLiteral(".adsbygoogle"),
        QStringLiteral("ins.adsbygoogle"),
        QStringLiteral("[id^='google_ads_']"),
        QStringLiteral("[id^='div-gpt-ad']"),
        QStringLiteral("iframe[src*='doubleclick.net']"),
        QStringLiteral("iframe[src*='googlesyndication']"),
        QStringLiteral(".ad-banner"),
        QStringLiteral(".ad-container"),
        QStringLiteral(".ad-wrapper"),
        QStringLiteral("[class*='sponsored-ad']"),
        QStringLiteral("[aria-label='advertisement']"),
    }.join(QStringLiteral(", "));
    return selectors;
}

QString AdBlockManager::blockRulesJSON()
{
    // The finished text is also the key the store compares against. Changing a pattern, a selector
    // or the order of the rules gives another text, which makes the lookup fail and forces a
    // recompile.
    QJsonArray rules;
    for (const QString& pattern : hostPatterns()) {
        rules.append(QJsonObject{
            {QStringLiteral("trigger"),
             QJsonObject{{QStringLiteral("url-filter"), pattern},
                         {QStringLiteral("load-type"), QJsonArray{QStringLiteral("third-party")}}}},
            {QStringLiteral("action"), QJsonObject{{QStringLiteral("type"), QStringLiteral("block")}}},
        });
    }
    // A url-filter of ".*" applies to every address, and with no load-type this rule applies on
    // every page.
    rules.append(QJsonObject{
        {QStringLiteral("trigger"), QJsonObject{{QStringLiteral("url-filter"), QStringLiteral(".*")}}},
        {QStringLiteral("action"),
         QJsonObject{{QStringLiteral("type"), QStringLiteral("css-display-none")},
                     {QStringLiteral("selector"), cosmeticSelectors()}}},
    });
    // The writer cannot fail on these values and always yields UTF-8.
    return QString::fromUtf8(QJsonDocument(rules).toJson(QJsonDocument::Compact));
}

QCoro::Task<std::shared_ptr<const ContentRuleList>> AdBlockManager::ruleList()
{
    // A copy: the task's return would otherwise move the cache out.
    if (m_cachedRuleList)
        co_return std::shared_ptr<const ContentRuleList>(m_cachedRuleList);
    // An empty provider and a provider that returns nullptr both mean there is no store. Nothing
    // is cached, so the next call asks the provider again.
    std::shared_ptr<ContentRuleStore> store = m_store ? m_store() : nullptr;
    if (!store)
        co_return std::shared_ptr<const ContentRuleList>();
    // Rebuilt on each uncached call. It is both the compile input and the text a stored list must
    // have been built from.
    const QByteArray text = blockRulesJSON().toUtf8();
    std::shared_ptr<const ContentRuleList> found = co_await lookUp(store, text);
    if (found) {
        m_cachedRuleList = found;
        co_return found;
    }
    std::shared_ptr<const ContentRuleList> compiled = co_await compile(store, text);
    // On failure, compiled is null, so the cache stays empty and the next call looks up and
    // compiles again.
    m_cachedRuleList = compiled;
    co_return compiled;
}

QCoro::Task<std::shared_ptr<const ContentRuleList>> AdBlockManager::lookUp(std::shared_ptr<ContentRuleStore> store,
                                                                           const QByteArray& text)
{
    // Any failure to find a usable list (none, another text, a damaged file)
    // means: compile again.
    // The future is a named local: a temporary awaited in place is destroyed
    // twice by this compiler.
    QFuture<ContentRuleStore::LookUp> looking
        = QtConcurrent::run([store, text] { return store->lookUp(QString::fromLatin1(kIdentifier), text); });
    const ContentRuleStore::LookUp result = co_await looking;
    // Any status other than Found yields nullptr, which sends ruleList on to compiling.
    co_return result.status == ContentRuleStore::LookUpStatus::Found ? result.list
                                                                     : std::shared_ptr<const ContentRuleList>();
}

QCoro::Task<std::shared_ptr<const ContentRuleList>> AdBlockManager::compile(std::shared_ptr<ContentRuleStore> store,
                                                                            const QByteArray& text)
{
    // A list together with a storeError means the rules compiled but could not be saved; an empty
    // list together with an error means compiling failed.
    struct Outcome {
        std::shared_ptr<const ContentRuleList> list;
        QString error;
        QString storeError;
    };
    QFuture<Outcome> compiling = QtConcurrent::run([store, text] {
        // Only ContentRuleError is caught. It is caught on the worker thread and turned into an
        // empty list that carries the message, which is logged below.
        try {
            ContentRuleStore::Compiled compiled = store->compile(QString::fromLatin1(kIdentifier), text);
            return Outcome{std::move(compiled.list), {}, compiled.storeError};
        } catch (const ContentRuleError& e) {
            return Outcome{nullptr, e.message(), {}};
        }
    });
    const Outcome outcome = co_await compiling;
    if (!outcome.list) {
        dlog(LogCategory::adblock, QStringLiteral("拦截规则编译失败: ") + outcome.error, LogLevel::error);
        co_return std::shared_ptr<const ContentRuleList>();
    }
    dlog(LogCategory::adblock, QStringLiteral("拦截规则编译完成 (%1 域名)").arg(kBlockedHostCount), LogLevel::info);
    // Blocking goes on with the list in memory; it is kept for the rest of
    // the run, so this is said once.
    if (!outcome.storeError.isEmpty())
        dlog(LogCategory::adblock, QStringLiteral("拦截规则无法保存，本次运行使用内存中的规则: ") + outcome.storeError,
             LogLevel::warn);
    co_return outcome.list;
}
