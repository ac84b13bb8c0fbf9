#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <optional>

// The per-user key-value store behind the persisted settings: one JSON object
// in one file, values kept as JSON types, every write atomic. A corrupt or
// unreadable file reads as empty and is left alone until the next write
// replaces it.
class PreferencesStore {
public:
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
    void load();
    void writeLocked();

    QString m_path;
    mutable std::mutex m_mutex;
    nlohmann::json m_values = nlohmann::json::object();
    bool m_loadFailed = false;
};
