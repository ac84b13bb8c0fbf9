/*
 * Checks the UserDefaultsStorage getters and setters against the standard PreferencesStore: what
 * each reads when a key is missing or holds another JSON type, and what a setter leaves in the
 * file. Each test starts from the settings file of its TempSettings; put() writes a raw JSON value
 * through the store so a getter can be fed any type, and relaunch() is called before reading back
 * what must have reached the file. The privacy info and the playback record are encoded values
 * kept as strings; values that do not decode read as absent and stay stored. The last two tests
 * add writers in other threads or in separate processes of the settings writer program and check
 * that no change is lost.
 */
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include "support/Printers.h"
#include "support/TempSettings.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace UDS = UserDefaultsStorage;
using nlohmann::json;

namespace {

class UserDefaultsStorageTest : public ::testing::Test {
protected:
    // Goes around the UDS setters, so a key can hold any JSON type, including ones the setters
    // never write.
    void put(const char* key, json value) { PreferencesStore::standard()->setValue(key, std::move(value)); }
    void writeFile(const QByteArray& bytes)
    {
        // The folder is made first so the open cannot fail for want of it; the relaunch afterwards
        // makes the store read these bytes rather than what it held.
        QDir().mkpath(QFileInfo(settings.filePath()).absolutePath());
        QFile f(settings.filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        settings.relaunch();
    }
    QByteArray readFile()
    {
        QFile f(settings.filePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    PlaybackRecord sampleRecord()
    {
        PlaybackRecord r;
        r.mediaSource = "zelturo";
        r.webUrl = "https://example.org/detail/42?x=1";
        r.videoTitle = "Title ü";
        r.videoType = "tv";
        r.videoUrl = "https://cdn.example.org/v.m3u8";
        r.seasonIndex = 2;
        r.episodeIndex = 7;
        r.currentPosition = 123456;
        r.totalDuration = 2'700'000;
        r.verticalPosterUrl = "https://img.example.org/p.jpg";
        r.isShortsType = true;
        // This is 2^53 + 1, the first integer a double cannot hold, so it reads back equal only if
        // the timestamp never passes through a double.
        r.timestamp = 9'007'199'254'740'993;  // beyond double precision
        return r;
    }

    testsupport::TempSettings settings;
};

TEST_F(UserDefaultsStorageTest, DefaultsWhenNothingIsStored)
{
    EXPECT_EQ(UDS::openCount(), 0);
    EXPECT_TRUE(UDS::isAdBlockEnabled());
    EXPECT_TRUE(UDS::shouldShowRateDialogMainPage());
    EXPECT_FALSE(UDS::hasShownRateDialog());
    EXPECT_FALSE(UDS::isWorldCupChannelEnabled());
    EXPECT_FALSE(UDS::getPrivacyInfo().has_value());
    EXPECT_FALSE(UDS::getLatestPlaybackRecord().has_value());
    EXPECT_TRUE(UDS::getSearchHistory().isEmpty());
}

TEST_F(UserDefaultsStorageTest, TruthValueReadingsOfOtherTypes)
{
    struct Case {
        json stored;
        bool strictTrueGetter;  // isAdBlockEnabled: a truth value, else true
        bool storeReading;  // hasShownRateDialog: the store's conversion
    };
    // For example, stored 0 makes isAdBlockEnabled read true (not a truth value, so the default),
    // while hasShownRateDialog reads false through the store's conversion; "YES" reads true for
    // both.
    const Case cases[] = {
        {false, false, false}, {true, true, true},           {0, true, false}, {1, true, true}, {"no", true, false},
        {"YES", true, true},   {json::array(), true, false},
    };
    for (const auto& c : cases) {
        // All four keys get the same value each round, so both getters of each kind are checked
        // against one stored value.
        put(UDS::kAdBlockEnabled, c.stored);
        put(UDS::kShouldShowRateDialogMainPage, c.stored);
        put(UDS::kHasShownRateDialog, c.stored);
        put(UDS::kChannelWorldCup, c.stored);
        EXPECT_EQ(UDS::isAdBlockEnabled(), c.strictTrueGetter) << c.stored.dump();
        EXPECT_EQ(UDS::shouldShowRateDialogMainPage(), c.strictTrueGetter) << c.stored.dump();
        EXPECT_EQ(UDS::hasShownRateDialog(), c.storeReading) << c.stored.dump();
        EXPECT_EQ(UDS::isWorldCupChannelEnabled(), c.storeReading) << c.stored.dump();
    }
}

TEST_F(UserDefaultsStorageTest, SettersPersistAcrossRelaunchWithTheirTypes)
{
    // setPrivacyAccepted(false) is checked only in the file below, as no getter for it is called.
    UDS::setAdBlockEnabled(false);
    UDS::setShouldShowRateDialogMainPage(false);
    UDS::setHasShownRateDialog(true);
    UDS::setPrivacyAccepted(false);
    UDS::setOpenCount(41);
    settings.relaunch();
    EXPECT_FALSE(UDS::isAdBlockEnabled());
    EXPECT_FALSE(UDS::shouldShowRateDialogMainPage());
    EXPECT_TRUE(UDS::hasShownRateDialog());
    EXPECT_EQ(UDS::openCount(), 41);
    // Stored as real JSON types, not texts.
    const json file = json::parse(readFile().toStdString());
    EXPECT_TRUE(file.at(UDS::kAdBlockEnabled).is_boolean());
    EXPECT_TRUE(file.at(UDS::kPrivacyAccepted).is_boolean());
    EXPECT_TRUE(file.at(UDS::kOpenCount).is_number_integer());
}

TEST_F(UserDefaultsStorageTest, LaunchCountCountsAndSaturates)
{
    // The relaunches between calls show the count comes from the file: 1, then 2, then 3.
    EXPECT_EQ(UDS::recordLaunch(), 1);
    settings.relaunch();
    UDS::recordLaunch();
    settings.relaunch();
    EXPECT_EQ(UDS::recordLaunch(), 3);
    EXPECT_EQ(UDS::openCount(), 3);

    // At the qint64 maximum the count stays at the maximum instead of wrapping to a negative
    // number.
    UDS::setOpenCount(std::numeric_limits<qint64>::max());
    EXPECT_EQ(UDS::recordLaunch(), std::numeric_limits<qint64>::max());
}

TEST_F(UserDefaultsStorageTest, SearchHistoryRules)
{
    // Newest first; saving an existing query moves it to the front without a duplicate, and the
    // match is case-sensitive, so "A" and "a" are both kept.
    UDS::saveSearchHistory("a");
    UDS::saveSearchHistory("b");
    EXPECT_EQ(UDS::getSearchHistory(), (QStringList{"b", "a"}));
    UDS::saveSearchHistory("a");
    EXPECT_EQ(UDS::getSearchHistory(), (QStringList{"a", "b"}));
    UDS::saveSearchHistory("A");
    EXPECT_EQ(UDS::getSearchHistory(), (QStringList{"A", "a", "b"}));

    // Before this the list is A, a, b; six more give 6, 5, 4, 3, 2, 1, A, a, b, and only the five
    // newest are kept.
    for (const char* q : {"1", "2", "3", "4", "5", "6"})
        UDS::saveSearchHistory(q);
    EXPECT_EQ(UDS::getSearchHistory(), (QStringList{"6", "5", "4", "3", "2"}));

    // Removing from the middle keeps the order of the rest, and the relaunch shows the removal was
    // saved.
    UDS::deleteSearchHistory("4");
    EXPECT_EQ(UDS::getSearchHistory(), (QStringList{"6", "5", "3", "2"}));
    settings.relaunch();
    EXPECT_EQ(UDS::getSearchHistory(), (QStringList{"6", "5", "3", "2"}));
}

TEST_F(UserDefaultsStorageTest, DeletingFromAbsentHistoryStoresEmptyArray)
{
    // Deleting from a key never set still writes an empty array instead of leaving the key absent.
    UDS::deleteSearchHistory("missing");
    auto stored = PreferencesStore::standard()->value(UDS::kSearchHistory);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, json::array());
}

TEST_F(UserDefaultsStorageTest, HistoryOfWrongTypeReadsEmpty)
{
    // One non-string element makes the whole array read empty rather than yielding its strings; a
    // plain string reads empty as well.
    put(UDS::kSearchHistory, json::array({"ok", 3}));
    EXPECT_TRUE(UDS::getSearchHistory().isEmpty());
    put(UDS::kSearchHistory, "text");
    EXPECT_TRUE(UDS::getSearchHistory().isEmpty());
}

TEST_F(UserDefaultsStorageTest, PlaybackRecordRoundTripsExactly)
{
    const PlaybackRecord r = sampleRecord();
    // The comparison covers every field, including the title with a non-ASCII letter and the
    // timestamp beyond double precision.
    UDS::savePlaybackRecord(r);
    settings.relaunch();
    auto back = UDS::getLatestPlaybackRecord();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, r);

    // A second save replaces the one latest record; only one is kept.
    PlaybackRecord second = r;
    second.currentPosition = 1;
    UDS::savePlaybackRecord(second);
    EXPECT_EQ(UDS::getLatestPlaybackRecord()->currentPosition, 1);
}

TEST_F(UserDefaultsStorageTest, UndecodablePlaybackRecordReadsAbsentAndStaysStored)
{
    json good = sampleRecord().encode();
    struct Case {
        const char* name;
        json blob;
    };
    // Each case breaks one field of a valid encoding: a missing key, a number as text, a fraction
    // where an integer belongs, a number where a truth value belongs.
    json noTimestamp = good;
    noTimestamp.erase("timestamp");
    json positionAsText = good;
    positionAsText["currentPosition"] = "1000";
    json fractional = good;
    fractional["totalDuration"] = 1.5;
    json shortsAsNumber = good;
    shortsAsNumber["isShortsType"] = 1;
    const Case cases[] = {
        {"no timestamp", noTimestamp.dump()},       {"position as text", positionAsText.dump()},
        {"fractional duration", fractional.dump()}, {"bool as number", shortsAsNumber.dump()},
        {"malformed", "{\"mediaSource\":"},         {"not a blob", good},
    };
    for (const auto& c : cases) {
        // The getter reads absent, yet the stored value is left exactly as written, so reading
        // never erases a bad record; the last case stores the encoded object itself instead of its
        // text.
        put(UDS::kPlaybackRecord, c.blob);
        EXPECT_FALSE(UDS::getLatestPlaybackRecord().has_value()) << c.name;
        EXPECT_EQ(*PreferencesStore::standard()->value(UDS::kPlaybackRecord), c.blob) << c.name;
    }
}

TEST_F(UserDefaultsStorageTest, PrivacyInfoEncodesOnlyPresentKeys)
{
    PrivacyInfo info;
    info.hasUpdatedPrivacy = true;
    UDS::savePrivacyInfo(info);
    // The record is a string holding JSON; with only hasUpdatedPrivacy set, optional fields that
    // are unset are left out rather than written as null.
    const json stored = json::parse(PreferencesStore::standard()->value(UDS::kPrivacyInfo)->get<std::string>());
    EXPECT_EQ(stored, json({{"hasUpdatedPrivacy", true}}));

    info.ttUrl = "https://example.org/tt";
    info.ppVersion = 3;
    info.hasUpdatedPrivacy = false;
    UDS::savePrivacyInfo(info);
    settings.relaunch();
    auto back = UDS::getPrivacyInfo();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ttUrl, std::optional<QString>("https://example.org/tt"));
    EXPECT_EQ(back->ppVersion, std::optional<std::int64_t>(3));
    EXPECT_FALSE(back->ppUrl.has_value());
    EXPECT_FALSE(back->hasUpdatedPrivacy);

    // An object holding only ttVersion, without hasUpdatedPrivacy, does not decode and reads
    // absent.
    put(UDS::kPrivacyInfo, json({{"ttVersion", 2}}).dump());
    EXPECT_FALSE(UDS::getPrivacyInfo().has_value());
}

TEST_F(UserDefaultsStorageTest, CorruptFileReadsDefaultsAndIsKeptUntilNextWrite)
{
    // Unparsable text: the getters give their defaults, loadFailed reports it, and the file stays
    // untouched.
    const QByteArray corrupt = "{\"pelimora_open_count\": 5, oops";
    writeFile(corrupt);
    EXPECT_EQ(UDS::openCount(), 0);
    EXPECT_TRUE(UDS::isAdBlockEnabled());
    EXPECT_TRUE(PreferencesStore::standard()->loadFailed());
    EXPECT_EQ(readFile(), corrupt);  // reading never rewrites

    // The first write replaces the unreadable file, so after the relaunch it loads without
    // failure.
    UDS::setOpenCount(1);
    settings.relaunch();
    EXPECT_EQ(UDS::openCount(), 1);
    EXPECT_FALSE(PreferencesStore::standard()->loadFailed());
}

TEST_F(UserDefaultsStorageTest, FileThatIsNotAnObjectReadsDefaults)
{
    writeFile("[1,2,3]");
    EXPECT_EQ(UDS::openCount(), 0);
    EXPECT_EQ(readFile(), "[1,2,3]");
}

TEST_F(UserDefaultsStorageTest, ConcurrentWritersLoseNothing)
{
    // Four threads write 50 distinct keys each through the shared standard store at the same time;
    // all 200 must be in the file after the relaunch.
    std::vector<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        threads.push_back(QThread::create([t] {
            for (int i = 0; i < 50; ++i)
                PreferencesStore::standard()->setValue(QString("k%1_%2").arg(t).arg(i), i);
        }));
        threads.back()->start();
    }
    for (auto* th : threads) {
        th->wait();
        delete th;
    }
    settings.relaunch();
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(PreferencesStore::standard()->integer(QString("k%1_%2").arg(t).arg(i)), i);
}

// Another running copy of the application on the same settings: the test's
// settings writer, in a process of its own.
QProcess* startOtherCopy(const QStringList& arguments)
{
    // The caller owns the process; its error output is forwarded so the other copy's messages show
    // in the test output.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(PELIMORA_SETTINGS_WRITER), arguments);
    return process;
}

int runOtherCopy(const QStringList& arguments)
{
    // A timeout or a crash gives -1, which cannot pass for the success code 0.
    std::unique_ptr<QProcess> process(startOtherCopy(arguments));
    if (!process->waitForFinished(60'000) || process->exitStatus() != QProcess::NormalExit)
        return -1;
    return process->exitCode();
}

TEST_F(UserDefaultsStorageTest, TwoRunningCopiesKeepEachOthersSearchesAndLaunches)
{
    // This copy has read its settings before the other one saves.
    UDS::saveSearchHistory("dune");
    // The other copy saves "alien" and then "dune"; this copy then reads dune, alien without a
    // relaunch, so its reads see another copy's saves.
    ASSERT_EQ(runOtherCopy({"search", "alien", "dune"}), 0);
    EXPECT_EQ(UDS::getSearchHistory(), (QStringList{"dune", "alien"}));
    UDS::saveSearchHistory("arrival");
    ASSERT_EQ(runOtherCopy({"search", "contact"}), 0);
    // Both this deletion and the other copy's "contact" stay, with neither copy's change
    // overwriting the other's.
    UDS::deleteSearchHistory("alien");
    EXPECT_EQ(UDS::getSearchHistory(), (QStringList{"contact", "arrival", "dune"}));
    settings.relaunch();
    EXPECT_EQ(UDS::getSearchHistory(), (QStringList{"contact", "arrival", "dune"}));

    // Copies started together each count all their launches.
    constexpr int kEach = 40;
    // Launches: this copy's first, 40 by each of the two others, 40 more here while they run, then
    // one: 1 + 80 + 40 + 1 = 122, reached only if no increment is lost between processes.
    EXPECT_EQ(UDS::recordLaunch(), 1);
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 2; ++i)
        copies.emplace_back(startOtherCopy({"launches", QString::number(kEach)}));
    for (int i = 0; i < kEach; ++i)
        UDS::recordLaunch();
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(60'000));
        EXPECT_EQ(copy->exitCode(), 0);
    }
    EXPECT_EQ(UDS::recordLaunch(), 3 * kEach + 2);
    settings.relaunch();
    EXPECT_EQ(UDS::openCount(), 3 * kEach + 2);
    EXPECT_EQ(UDS::getSearchHistory(), (QStringList{"contact", "arrival", "dune"}));
}

}  // namespace
