#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The per-user key-value store behind the persisted settings: one JSON object
// in one file, values kept as JSON types.
//
// Every write is atomic and takes a lock file beside the settings, re-reads
// them and applies only the keys this store changed, so two running copies of
// the application never undo each other's answers. A change that depends on
// the value before it (a list that grows, a counter) goes through update(),
// which computes it from the value as it is on disk under that lock. A write that fails (a full
// disk) leaves the previous file in place and is tried again with the next
// write. A file that does not parse reads as empty; before the next write it
// is moved aside to "<file>.corrupt" rather than lost.
class PreferencesStore {
public:
    // Deeper files are refused as corrupt; deeper values are not stored.
    static constexpr std::size_t kMaxDepth = 64;

    explicit PreferencesStore(QString filePath);

    const QString& filePath() const { return m_path; }

    using Change = std::function<std::optional<nlohmann::json>(const std::optional<nlohmann::json>& current)>;

    std::optional<nlohmann::json> value(const QString& key) const;
    // The value as another running copy may have saved it meanwhile: read
    // from the file (this store's unsaved change wins), else the store's own.
    std::optional<nlohmann::json> latestValue(const QString& key) const;
    void setValue(const QString& key, nlohmann::json value);
    void remove(const QString& key);
    // Replaces the value by `change` of the value on disk (or of the store's
    // own when the file cannot be locked or read); none removes the key.
    // Returns the value now held. `change` runs under the store's lock and
    // must not use the store.
    std::optional<nlohmann::json> update(const QString& key, const Change& change);

    // Typed readings with the conversions a preferences store is expected to
    // make: numbers and the texts "true"/"yes"/"1" read as truth values,
    // numeric texts and truth values as integers.
    std::optional<QString> string(const QString& key) const;
    bool boolean(const QString& key) const;
    qint64 integer(const QString& key) const;
    // integer() of a value at hand.
    static qint64 integerOf(const nlohmann::json& value);
    // A list of texts; absent when the stored value is anything else.
    std::optional<QStringList> stringList(const QString& key) const;

    // Whether the file existed but could not be read as a JSON object.
    bool loadFailed() const;

    // The application's store, under the user's configuration folder
    // ($XDG_CONFIG_HOME/Pelimora/preferences.json).
    static std::shared_ptr<PreferencesStore> standard();
    static QString standardFilePath();
    // Drops the shared store so the next use reopens it from the current
    // location (tests point XDG_CONFIG_HOME elsewhere, or simulate a relaunch).
    static void resetStandard();

private:
    enum class FileState { missing, read, unreadable };
    FileState readFile(nlohmann::json& out) const;
    void moveAside() const;
    // Saves this store's unsaved keys onto the file as it is now; a given
    // `change` of `key` is applied to the value found there first.
    void writeLocked(const std::string& key = {}, const Change* change = nullptr);
    // Applies a change to the store's own values and queues it for saving.
    void applyLocally(const std::string& key, std::optional<nlohmann::json> value);
    void writeFailed(const QString& reason);

    QString m_path;
    mutable std::mutex m_mutex;
    mutable nlohmann::json m_values = nlohmann::json::object();
    // Keys set (a value) or removed (none) here and not yet saved.
    std::map<std::string, std::optional<nlohmann::json>> m_unsaved;
    bool m_loadFailed = false;
    bool m_writeFailing = false;
};
