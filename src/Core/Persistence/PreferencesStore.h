#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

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
// the application never undo each other's answers. A write that fails (a full
// disk) leaves the previous file in place and is tried again with the next
// write. A file that does not parse reads as empty; before the next write it
// is moved aside to "<file>.corrupt" rather than lost.
class PreferencesStore {
public:
    // Deeper files are refused as corrupt; deeper values are not stored.
    static constexpr std::size_t kMaxDepth = 64;

    explicit PreferencesStore(QString filePath);

    const QString& filePath() const { return m_path; }

    std::optional<nlohmann::json> value(const QString& key) const;
    void setValue(const QString& key, nlohmann::json value);
    void remove(const QString& key);

    // Typed readings with the conversions a preferences store is expected to
    // make: numbers and the texts "true"/"yes"/"1" read as truth values,
    // numeric texts and truth values as integers.
    std::optional<QString> string(const QString& key) const;
    bool boolean(const QString& key) const;
    qint64 integer(const QString& key) const;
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
    void writeLocked();
    void writeFailed(const QString& reason);

    QString m_path;
    mutable std::mutex m_mutex;
    nlohmann::json m_values = nlohmann::json::object();
    // Keys set (a value) or removed (none) here and not yet saved.
    std::map<std::string, std::optional<nlohmann::json>> m_unsaved;
    bool m_loadFailed = false;
    bool m_writeFailing = false;
};
