#include "Core/AdBlock/AdBlockManager.h"
#include "Core/AdBlock/ContentRuleStore.h"

#include "support/CoroutineRunner.h"
#include "support/FullDisk.h"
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
#include <iostream>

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

// A store that cannot take the compiled list (a file where its folder should
// be, a full disk) does not turn ad blocking off: the list compiled in memory
// is used and kept, and the failure is said once, as a warning.
TEST_F(AdBlockManagerStore, AStoreThatCannotBeWrittenStillGivesTheListAndWarnsOnce)
{
    testsupport::FullDisk disk;
    const struct {
        const char* name;
        std::function<QString()> prepare;  // the store's folder
    } cases[] = {
        {"a file in place of the folder",
         [&] {
             QFile blocker(folder());
             EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
             return folder();
         }},
        {"a full disk",
         [&] {
             if (!disk.isMounted())
                 return QString();
             disk.fill();
             return disk.filePath(QStringLiteral("rules"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString where = c.prepare();
        if (where.isEmpty()) {
            std::cerr << "skipped, no full disk here: " << disk.error().toStdString() << "\n";
            continue;
        }
        LogCapture log;
        AdBlockManager m([where] { return std::make_shared<ContentRuleStore>(where); });
        const auto list = runTask(m.ruleList());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->rules(), ContentRuleList::parse(AdBlockManager::blockRulesJSON().toUtf8()));
        EXPECT_EQ(runTask(m.ruleList()), list);
        EXPECT_EQ(m.cachedRuleList(), list);
        const QStringList lines = log.lines(LogCategory::adblock);
        ASSERT_EQ(lines.size(), 2) << lines.join("\n").toStdString();
        EXPECT_EQ(lines[0], kCompiled);
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("W 拦截规则无法保存，本次运行使用内存中的规则: ")))
            << lines[1].toStdString();
        EXPECT_FALSE(QFile::exists(ContentRuleStore(where).filePath(kIdentifier)));
    }
}

// A full disk leaves the list stored before in place, whole: the save is
// cancelled, not committed short.
TEST_F(AdBlockManagerStore, AFullDiskKeepsTheListStoredBefore)
{
    testsupport::FullDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.error().toStdString();
    const ContentRuleStore onDisk(disk.filePath(QStringLiteral("rules")));
    const QByteArray before = R"([{"trigger": {"url-filter": "before"}, "action": {"type": "block"}}])";
    const QByteArray after = R"([{"trigger": {"url-filter": "after"}, "action": {"type": "block"}}])";
    ASSERT_TRUE(onDisk.compile(kIdentifier, before).storeError.isEmpty());
    QFile stored(onDisk.filePath(kIdentifier));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    stored.close();

    disk.fill();
    const ContentRuleStore::Compiled compiled = onDisk.compile(kIdentifier, after);
    ASSERT_NE(compiled.list, nullptr);
    EXPECT_TRUE(compiled.storeError.contains(QStringLiteral("No space left on device")))
        << compiled.storeError.toStdString();
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), bytes);
    EXPECT_EQ(onDisk.lookUp(kIdentifier, before).status, ContentRuleStore::LookUpStatus::Found);
    EXPECT_EQ(QDir(onDisk.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{kIdentifier + ".rules"});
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
