#include "Core/AdBlock/AdBlockManager.h"
#include "Core/AdBlock/ContentRuleStore.h"

#include "support/CoroutineRunner.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::LogCapture;
using testsupport::runTask;

const QString kIdentifier = QString::fromLatin1(AdBlockManager::kIdentifier);
const QString kCompiled = QStringLiteral("I 拦截规则编译完成 (50 域名)");

QSet<QString> keysOf(const QJsonObject& object)
{
    const QStringList keys = object.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

QJsonArray ruleArray()
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(AdBlockManager::blockRulesJSON().toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    return document.array();
}

TEST(AdBlockRuleText, HoldsFiftyThirdPartyBlockRulesThenOneHidingRule)
{
    const QJsonArray rules = ruleArray();
    ASSERT_EQ(rules.size(), 51);
    ASSERT_EQ(AdBlockManager::hostPatterns().size(), 50);
    for (int i = 0; i < 50; ++i) {
        const QJsonObject rule = rules[i].toObject();
        EXPECT_EQ(keysOf(rule), (QSet<QString>{"trigger", "action"})) << i;
        const QJsonObject trigger = rule["trigger"].toObject();
        EXPECT_EQ(keysOf(trigger), (QSet<QString>{"url-filter", "load-type"})) << i;
        EXPECT_EQ(trigger["url-filter"].toString(), AdBlockManager::hostPatterns()[i]) << i;
        EXPECT_EQ(trigger["load-type"].toArray(), QJsonArray{"third-party"}) << i;
        EXPECT_EQ(rule["action"].toObject(), (QJsonObject{{"type", "block"}})) << i;
    }
    const QJsonObject hiding = rules[50].toObject();
    EXPECT_EQ(keysOf(hiding), (QSet<QString>{"trigger", "action"}));
    EXPECT_EQ(hiding["trigger"].toObject(), (QJsonObject{{"url-filter", ".*"}}));
    EXPECT_EQ(hiding["action"].toObject(),
              (QJsonObject{{"type", "css-display-none"}, {"selector", AdBlockManager::cosmeticSelectors()}}));
}

TEST(AdBlockRuleText, HostPatternsAreLowerCaseNamesWithEscapedDots)
{
    // Labels of lower-case letters, digits and hyphens joined by "\.", no anchors.
    static const QRegularExpression form(QStringLiteral(R"(^[a-z0-9-]+(\\\.[a-z0-9-]+){1,2}$)"));
    int twoLabels = 0;
    int threeLabels = 0;
    for (const QString& pattern : AdBlockManager::hostPatterns()) {
        EXPECT_TRUE(form.match(pattern).hasMatch()) << pattern.toStdString();
        const auto dots = pattern.count(QStringLiteral("\\."));
        EXPECT_EQ(dots, pattern.count(QLatin1Char('.'))) << "unescaped dot in " << pattern.toStdString();
        twoLabels += dots == 1;
        threeLabels += dots == 2;
    }
    EXPECT_EQ(twoLabels, 47);
    EXPECT_EQ(threeLabels, 3);
    EXPECT_EQ(QSet<QString>(AdBlockManager::hostPatterns().begin(), AdBlockManager::hostPatterns().end()).size(), 50);
    // In the JSON text itself the backslash is escaped once more.
    EXPECT_TRUE(AdBlockManager::blockRulesJSON().contains(QStringLiteral(R"("url-filter":"doubleclick\\.net")")));
}

TEST(AdBlockRuleText, SelectorTextHasElevenSelectorsInOrder)
{
    const QString text = AdBlockManager::cosmeticSelectors();
    EXPECT_TRUE(text.startsWith(QStringLiteral(".adsbygoogle, ins.adsbygoogle, ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("[class*='sponsored-ad'], [aria-label='advertisement']")));
    EXPECT_FALSE(text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')));
    const QStringList selectors = text.split(QStringLiteral(", "));
    ASSERT_EQ(selectors.size(), 11);
    EXPECT_EQ(selectors.mid(0, 4),
              (QStringList{".adsbygoogle", "ins.adsbygoogle", "[id^='google_ads_']", "[id^='div-gpt-ad']"}));
    EXPECT_EQ(selectors.mid(6),
              (QStringList{".ad-banner", ".ad-container", ".ad-wrapper", "[class*='sponsored-ad']",
                           "[aria-label='advertisement']"}));

    // 5: a whole host of the list; 6: the name label of a two-label host.
    static const QRegularExpression frame(QStringLiteral(R"(^iframe\[src\*='([^']+)'\]$)"));
    const auto host = frame.match(selectors[4]);
    ASSERT_TRUE(host.hasMatch()) << selectors[4].toStdString();
    EXPECT_TRUE(AdBlockManager::hostPatterns().contains(
        QString(host.captured(1)).replace(QStringLiteral("."), QStringLiteral("\\."))));
    const auto label = frame.match(selectors[5]);
    ASSERT_TRUE(label.hasMatch()) << selectors[5].toStdString();
    EXPECT_FALSE(label.captured(1).contains(QLatin1Char('.')));
    const bool ofTheList = std::any_of(
        AdBlockManager::hostPatterns().begin(), AdBlockManager::hostPatterns().end(), [&](const QString& p) {
            return p.count(QStringLiteral("\\.")) == 1 && p.startsWith(label.captured(1) + QStringLiteral("\\."));
        });
    EXPECT_TRUE(ofTheList) << label.captured(1).toStdString();
}

TEST(AdBlockRuleText, CompilesInTheRuleFormat)
{
    const auto list = ContentRuleList::compile(kIdentifier, AdBlockManager::blockRulesJSON().toUtf8());
    EXPECT_EQ(list->rules().size(), 51);
    EXPECT_TRUE(list->hasHidingRules());
}

// The manager against a store in a temporary folder.
class AdBlockManagerStore : public ::testing::Test {
public:
    std::shared_ptr<ContentRuleStore> store() const { return std::make_shared<ContentRuleStore>(folder()); }
    QString folder() const { return dir.filePath(QStringLiteral("rules")); }
    QString storedFile() const { return store()->filePath(kIdentifier); }
    AdBlockManager manager() const
    {
        return AdBlockManager([this] { return store(); });
    }
    void writeStoredFile(const QByteArray& bytes) const
    {
        QDir().mkpath(folder());
        QFile file(storedFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readStoredFile() const
    {
        QFile file(storedFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    ContentRuleStore::LookUpStatus storedStatus() const
    {
        return store()->lookUp(kIdentifier, AdBlockManager::blockRulesJSON().toUtf8()).status;
    }

    QTemporaryDir dir;
};

struct StoreCase {
    const char* name;
    std::function<void(const AdBlockManagerStore&)> prepare;
    QStringList logLines;  // what the first call logs (category adblock)
};

class AdBlockManagerStates : public AdBlockManagerStore, public ::testing::WithParamInterface<StoreCase> { };

TEST_P(AdBlockManagerStates, GiveTheCurrentListAndStoreIt)
{
    const StoreCase& c = GetParam();
    c.prepare(*this);
    LogCapture log;
    AdBlockManager m = manager();
    const auto list = runTask(m.ruleList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->identifier(), kIdentifier);
    EXPECT_EQ(list->rules(), ContentRuleList::parse(AdBlockManager::blockRulesJSON().toUtf8()));
    EXPECT_EQ(log.lines(LogCategory::adblock), c.logLines);
    EXPECT_EQ(m.cachedRuleList(), list);
    // Whatever was there before, the store now holds the current list.
    EXPECT_EQ(storedStatus(), ContentRuleStore::LookUpStatus::Found);
}

const StoreCase kStoreCases[] = {
    {"FirstCompile", [](const AdBlockManagerStore&) {}, {kCompiled}},
    {"ReusesAStoredList",
     [](const AdBlockManagerStore& t) { t.store()->compile(kIdentifier, AdBlockManager::blockRulesJSON().toUtf8()); },
     {}},
    {"CompilesAChangedText",
     [](const AdBlockManagerStore& t) {
         t.store()->compile(kIdentifier, R"([{"trigger": {"url-filter": "old"}, "action": {"type": "block"}}])");
         ASSERT_EQ(t.storedStatus(), ContentRuleStore::LookUpStatus::OtherText);
     },
     {kCompiled}},
    {"RebuildsAGarbageFile", [](const AdBlockManagerStore& t) { t.writeStoredFile("not a rule list"); }, {kCompiled}},
    {"RebuildsADamagedList",
     [](const AdBlockManagerStore& t) {
         t.store()->compile(kIdentifier, AdBlockManager::blockRulesJSON().toUtf8());
         QByteArray bytes = t.readStoredFile();
         bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
         t.writeStoredFile(bytes);
         ASSERT_EQ(t.storedStatus(), ContentRuleStore::LookUpStatus::Damaged);
     },
     {kCompiled}},
    {"RebuildsATruncatedList",
     [](const AdBlockManagerStore& t) {
         t.store()->compile(kIdentifier, AdBlockManager::blockRulesJSON().toUtf8());
         t.writeStoredFile(t.readStoredFile().left(40));
         ASSERT_EQ(t.storedStatus(), ContentRuleStore::LookUpStatus::Damaged);
     },
     {kCompiled}},
};

INSTANTIATE_TEST_SUITE_P(Cases, AdBlockManagerStates, ::testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdBlockManagerStore, SecondCallServesTheCacheWithoutTheStore)
{
    AdBlockManager m = manager();
    const auto first = runTask(m.ruleList());
    ASSERT_NE(first, nullptr);
    // With the store gone the cache still answers, and nothing is logged.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    LogCapture log;
    EXPECT_EQ(runTask(m.ruleList()), first);
    EXPECT_TRUE(log.lines(LogCategory::adblock).isEmpty());
    EXPECT_FALSE(QFile::exists(storedFile()));
}

TEST_F(AdBlockManagerStore, NoStoreGivesNoListAndNoLogLine)
{
    LogCapture log;
    AdBlockManager m([] { return std::shared_ptr<ContentRuleStore>(); });
    EXPECT_EQ(runTask(m.ruleList()), nullptr);
    EXPECT_EQ(m.cachedRuleList(), nullptr);
    EXPECT_TRUE(log.lines(LogCategory::adblock).isEmpty());
}

TEST_F(AdBlockManagerStore, CompileFailureIsLoggedEachTimeAndTriedAgain)
{
    // A file where the store's folder should be: nothing can be stored.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    LogCapture log;
    AdBlockManager m = manager();
    EXPECT_EQ(runTask(m.ruleList()), nullptr);
    EXPECT_EQ(runTask(m.ruleList()), nullptr);
    const QStringList lines = log.lines(LogCategory::adblock);
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(QStringLiteral("E 拦截规则编译失败: "))) << line.toStdString();
    EXPECT_EQ(m.cachedRuleList(), nullptr);

    // Once the store can be written, the next call compiles and keeps the list.
    ASSERT_TRUE(QFile::remove(folder()));
    log.clear();
    const auto list = runTask(m.ruleList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(log.lines(LogCategory::adblock), QStringList{kCompiled});
    EXPECT_EQ(m.cachedRuleList(), list);
}

TEST_F(AdBlockManagerStore, StoreRefusesIdentifiersThatAreNotPlainNames)
{
    for (const char* identifier : {"../escape", "a/b", ".hidden", "", "name with space"}) {
        EXPECT_TRUE(store()->filePath(QString::fromUtf8(identifier)).isEmpty()) << identifier;
        EXPECT_THROW(store()->compile(QString::fromUtf8(identifier), "[]"), ContentRuleError) << identifier;
        EXPECT_EQ(store()->lookUp(QString::fromUtf8(identifier), "[]").status,
                  ContentRuleStore::LookUpStatus::NotFound);
    }
    EXPECT_FALSE(store()->filePath(kIdentifier).isEmpty());
}

TEST_F(AdBlockManagerStore, MalformedTextIsNotStored)
{
    EXPECT_THROW(store()->compile(kIdentifier, "[{\"trigger\": {}}]"), ContentRuleError);
    EXPECT_FALSE(QFile::exists(storedFile()));
}

}  // namespace
