#include "Core/Persistence/PreferencesStore.h"

#include "support/FullDisk.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using nlohmann::json;

namespace {

// While it exists, no file this process writes can grow past `bytes`: a write
// beyond fails with EFBIG, as on a full disk (the signal that would end the
// process is ignored). Root is held to the limit as well.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
    bool m_active = false;
};

class PreferencesStoreTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("preferences.json"); }
    QString asidePath() const { return path() + ".corrupt"; }

    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QStringList filesInFolder() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QStringList errorLines() const { return m_log.linesStartingWith("[Pelimora][E][APP]"); }
    QStringList warningLines() const { return m_log.linesStartingWith("[Pelimora][W][APP]"); }

    QTemporaryDir m_dir;
    testsupport::LogCapture m_log;
};

TEST_F(PreferencesStoreTest, FailedWriteKeepsThePreviousFileAndIsRetriedWithTheNextChange)
{
    PreferencesStore store(path());
    store.setValue("consent", true);
    store.setValue("count", 7);
    const QByteArray good = read(path());
    ASSERT_FALSE(good.isEmpty());

    // Longer than the limit; the lock file beside the settings still fits.
    const std::string history(4000, 'h');
    {
        FileSizeLimit limit(512);
        ASSERT_TRUE(limit.active());
        store.setValue("history", history);
        store.setValue("count", 8);
        store.remove("consent");
    }
    EXPECT_EQ(read(path()), good);
    EXPECT_EQ(filesInFolder(), QStringList{"preferences.json"});  // no temporary file left
    // This run still sees its own changes.
    EXPECT_EQ(store.integer("count"), 8);
    EXPECT_FALSE(store.value("consent").has_value());
    ASSERT_EQ(errorLines().size(), 1) << errorLines().join('\n').toStdString();
    EXPECT_TRUE(errorLines().constFirst().contains("could not be saved"));

    // The next write after the disk has room saves every change since.
    store.setValue("language", "fi");
    const PreferencesStore reopened(path());
    EXPECT_EQ(reopened.string("history"), QString::fromStdString(history));
    EXPECT_EQ(reopened.integer("count"), 8);
    EXPECT_FALSE(reopened.value("consent").has_value());
    EXPECT_EQ(reopened.string("language"), QString("fi"));

    // A new failure after a success is reported again.
    {
        FileSizeLimit limit(512);
        store.setValue("history", history + "more");
    }
    EXPECT_EQ(errorLines().size(), 2);
}

// On a disk with no room left, even the lock file beside the settings cannot
// be written: the message says the disk is full, not that another copy of
// the application holds the settings, and the saved file stays whole.
TEST_F(PreferencesStoreTest, AFullDiskIsNamedAsSuchAndKeepsThePreviousFile)
{
    testsupport::FullDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.error().toStdString();
    const QString file = disk.filePath("preferences.json");
    PreferencesStore store(file);
    store.setValue("consent", true);
    const QByteArray good = read(file);
    ASSERT_FALSE(good.isEmpty());

    disk.fill();
    store.setValue("count", 7);
    store.setValue("count", 8);
    ASSERT_EQ(errorLines().size(), 1) << errorLines().join("\n").toStdString();
    EXPECT_TRUE(errorLines()[0].contains("the disk is full")) << errorLines()[0].toStdString();
    EXPECT_FALSE(errorLines()[0].contains("locked by another process"));
    EXPECT_EQ(read(file), good);
    EXPECT_EQ(store.integer("count"), 8);
}

TEST_F(PreferencesStoreTest, FileThatDoesNotParseIsMovedAsideBeforeTheFirstWrite)
{
    const auto nested = [](int levels) {
        QByteArray text = "{\"v\":";
        text += QByteArray("[").repeated(levels - 1) + QByteArray("]").repeated(levels - 1) + "}";
        return text;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool readable;
    };
    const Case cases[] = {
        {"truncated", R"({"pelimora_open_count": 5, "pelimora_priv)", false},
        {"trailing comma", R"({"pelimora_open_count": 5,})", false},
        {"invalid UTF-8", "{\"pelimora_open_count\": 5, \"name\": \"\xff\xfe\"}", false},
        {"not an object", "[1, 2]", false},
        {"64 levels", nested(64), true},
        {"65 levels", nested(65), false},
        {"20,000 levels", QByteArray("{\"v\":").repeated(20'000) + "1" + QByteArray("}").repeated(20'000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.bytes);
        m_log.clear();

        PreferencesStore store(path());
        EXPECT_EQ(store.loadFailed(), !c.readable);
        EXPECT_EQ(store.value("v").has_value(), c.readable);
        EXPECT_EQ(read(path()), c.bytes);  // reading never rewrites

        store.setValue("pelimora_open_count", 1);
        const PreferencesStore reopened(path());
        EXPECT_FALSE(reopened.loadFailed());
        EXPECT_EQ(reopened.integer("pelimora_open_count"), 1);
        EXPECT_EQ(reopened.value("v").has_value(), c.readable);
        if (c.readable) {
            EXPECT_FALSE(QFile::exists(asidePath()));
            continue;
        }
        EXPECT_EQ(read(asidePath()), c.bytes);  // only the newest copy
        EXPECT_EQ(read(path()), R"({"pelimora_open_count":1})");
        EXPECT_EQ(warningLines().size(), 1);
        EXPECT_TRUE(warningLines().value(0).contains("preferences.json.corrupt"));
        QFile::remove(asidePath());
    }
}

// `levels` arrays, one inside the other.
json nestedArray(std::size_t levels)
{
    json v = 1;
    for (std::size_t i = 0; i < levels; ++i)
        v = json::array({std::move(v)});
    return v;
}

TEST_F(PreferencesStoreTest, ValuesBeyondTheDepthLimitAreNotStored)
{
    PreferencesStore store(path());
    store.setValue("kept", "yes");

    // With the file's own object, 64 levels: read back as written.
    const json deepest = nestedArray(PreferencesStore::kMaxDepth - 1);
    store.setValue("deep", deepest);
    EXPECT_EQ(PreferencesStore(path()).value("deep"), deepest);

    const QByteArray before = read(path());
    store.setValue("deeper", nestedArray(PreferencesStore::kMaxDepth));
    EXPECT_FALSE(store.value("deeper").has_value());
    EXPECT_EQ(read(path()), before);
    const PreferencesStore reopened(path());
    EXPECT_FALSE(reopened.loadFailed());
    EXPECT_EQ(reopened.string("kept"), QString("yes"));
    EXPECT_EQ(warningLines().size(), 1);
}

TEST_F(PreferencesStoreTest, TwoStoresOnOneFileKeepEachOthersChanges)
{
    PreferencesStore first(path());
    PreferencesStore second(path());

    first.setValue("pelimora_privacy_accepted", true);
    second.setValue("pelimora_open_count", 2);
    {
        const PreferencesStore next(path());
        EXPECT_EQ(next.value("pelimora_privacy_accepted"), json(true));
        EXPECT_EQ(next.integer("pelimora_open_count"), 2);
    }
    // A write also brings the other store's saved answers into this one.
    EXPECT_TRUE(second.boolean("pelimora_privacy_accepted"));

    // The later write of one key wins; a removal reaches the file.
    first.setValue("pelimora_selected_language", "fi");
    second.setValue("pelimora_selected_language", "sv");
    second.remove("pelimora_privacy_accepted");
    first.setValue("pelimora_adblock_enabled", false);

    const PreferencesStore next(path());
    EXPECT_EQ(next.string("pelimora_selected_language"), QString("sv"));
    EXPECT_FALSE(next.value("pelimora_privacy_accepted").has_value());
    EXPECT_EQ(next.integer("pelimora_open_count"), 2);
    EXPECT_EQ(next.value("pelimora_adblock_enabled"), json(false));
    EXPECT_EQ(filesInFolder(), QStringList{"preferences.json"});  // the lock is gone
}

// A change that depends on the value before it is made on the file as it
// is, so a list that two running copies both add to keeps both additions.
TEST_F(PreferencesStoreTest, UpdatesWorkOnTheValueOnDisk)
{
    auto prepend = [](const char* text) {
        return [text](const std::optional<json>& current) -> std::optional<json> {
            json list = current && current->is_array() ? *current : json::array();
            list.insert(list.begin(), text);
            return list;
        };
    };
    PreferencesStore first(path());
    PreferencesStore second(path());
    const QString key = "pelimora_search_history";

    EXPECT_EQ(first.update(key, prepend("dune")), json({"dune"}));
    // The second store read the file before that, and still sees the change.
    EXPECT_FALSE(second.value(key).has_value());
    EXPECT_EQ(second.latestValue(key), json({"dune"}));
    EXPECT_EQ(second.update(key, prepend("alien")), json({"alien", "dune"}));
    EXPECT_EQ(first.update(key, prepend("arrival")), json({"arrival", "alien", "dune"}));
    EXPECT_EQ(first.value(key), json({"arrival", "alien", "dune"}));

    // A removal by change, and a change of a key the file does not hold.
    EXPECT_EQ(second.update(key, [](const auto&) { return std::nullopt; }), std::nullopt);
    EXPECT_FALSE(first.latestValue(key).has_value());
    EXPECT_EQ(
        first.update("pelimora_open_count", [](const std::optional<json>& current) { return json(current ? 99 : 1); }),
        json(1));

    // While another copy holds the lock, the change is made on this store's
    // own value and saved with its next write.
    {
        QLockFile held(path() + ".lock");
        ASSERT_TRUE(held.tryLock(0));
        EXPECT_EQ(first.update(key, prepend("contact")), json({"contact"}));
        EXPECT_EQ(first.latestValue(key), json({"contact"}));
    }
    first.setValue("pelimora_adblock_enabled", false);
    const PreferencesStore next(path());
    EXPECT_EQ(next.value(key), json({"contact"}));
    EXPECT_EQ(next.integer("pelimora_open_count"), 1);
    EXPECT_EQ(next.value("pelimora_adblock_enabled"), json(false));

    // A change too deep to store leaves the value as it was.
    EXPECT_EQ(first.update(key, [](const auto&) { return nestedArray(PreferencesStore::kMaxDepth); }),
              json({"contact"}));
    EXPECT_EQ(PreferencesStore(path()).value(key), json({"contact"}));
}

}  // namespace
