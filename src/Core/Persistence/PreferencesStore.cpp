#include "Core/Persistence/PreferencesStore.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Models/JsonCoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using nlohmann::json;

namespace {
std::mutex g_standardMutex;
std::shared_ptr<PreferencesStore> g_standard;

// How long a write waits for another running copy of the application to
// finish its own.
constexpr int kLockWaitMs = 3000;

std::string key8(const QString& key)
{
    return key.toStdString();
}

qint64 clampToInt64(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (d <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}

// Whether `value` nests arrays and objects more than `limit` levels deep.
bool nestedDeeperThan(const json& value, std::size_t limit)
{
    std::vector<std::pair<const json*, std::size_t>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured())
            continue;
        if (depth > limit)
            return true;
        for (const auto& child : *node)
            pending.emplace_back(&child, depth + 1);
    }
    return false;
}

// Writes the buffered bytes and asks the system to put them on disk; false
// when either fails (a full disk shows here, or only at the flush).
bool flushToDisk(QSaveFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return false;
#endif
    return true;
}

// Whether the file system holding `path` has no room left.
bool diskIsFull(const QString& path)
{
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    return storage.isValid() && storage.bytesAvailable() < 4096;
}

// Why the lock beside the settings could not be taken.
QString lockFailure(QLockFile::LockError error, const QString& path)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral("the settings are locked by another process");
    case QLockFile::PermissionError:
        return QStringLiteral("the settings folder cannot be written");
    default:
        // The lock file is made but cannot be written: mostly no room.
        return diskIsFull(path) ? QStringLiteral("the disk is full")
                                : QStringLiteral("the lock file beside the settings cannot be written");
    }
}

// Why writing the settings failed.
QString writeFailure(const QString& errorString, const QString& path)
{
    return diskIsFull(path) ? QStringLiteral("the disk is full: ") + errorString : errorString;
}

void logWarning(const QString& message)
{
    dlog(LogCategory::app, message, LogLevel::warn);
}
}  // namespace

PreferencesStore::PreferencesStore(QString filePath)
    : m_path(std::move(filePath))
{
    m_loadFailed = readFile(m_values) == FileState::unreadable;
}

PreferencesStore::FileState PreferencesStore::readFile(json& out) const
{
    QFile file(m_path);
    if (!file.exists())
        return FileState::missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileState::unreadable;
    const QByteArray bytes = file.readAll();
    try {
        json parsed = jsonc::parse(bytes, jsonc::ParseLimits{kMaxDepth});
        if (!parsed.is_object())
            return FileState::unreadable;
        out = std::move(parsed);
        return FileState::read;
    } catch (const jsonc::DecodingError&) {
        return FileState::unreadable;
    }
}

void PreferencesStore::moveAside() const
{
    // Only the newest unreadable copy is kept.
    const QString aside = m_path + QStringLiteral(".corrupt");
    QFile::remove(aside);
    if (QFile::rename(m_path, aside))
        logWarning(QStringLiteral("Settings could not be read; the file was kept as ") + QFileInfo(aside).fileName());
    else
        logWarning(QStringLiteral("Settings could not be read; the file is replaced"));
}

bool PreferencesStore::loadFailed() const
{
    std::lock_guard lock(m_mutex);
    return m_loadFailed;
}

std::optional<json> PreferencesStore::value(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key8(key));
    if (it == m_values.end())
        return std::nullopt;
    return *it;
}

void PreferencesStore::setValue(const QString& key, json value)
{
    // The file itself is one level.
    if (nestedDeeperThan(value, kMaxDepth - 1)) {
        logWarning(QStringLiteral("Setting ") + key + QStringLiteral(" is nested too deeply; not stored"));
        return;
    }
    std::lock_guard lock(m_mutex);
    const std::string k = key8(key);
    m_values[k] = value;
    m_unsaved[k] = std::move(value);
    writeLocked();
}

void PreferencesStore::remove(const QString& key)
{
    std::lock_guard lock(m_mutex);
    const std::string k = key8(key);
    if (m_values.erase(k) > 0) {
        m_unsaved[k] = std::nullopt;
        writeLocked();
    }
}

void PreferencesStore::writeLocked()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        writeFailed(lockFailure(lock.error(), m_path));
        return;
    }

    // What another running copy saved meanwhile, with this store's changes on
    // top. Without a readable file, this store's own view is the best there is.
    json merged;
    switch (readFile(merged)) {
    case FileState::read:
        break;
    case FileState::unreadable:
        moveAside();
        [[fallthrough]];
    case FileState::missing:
        merged = m_values;
        break;
    }
    for (const auto& [k, v] : m_unsaved) {
        if (v)
            merged[k] = *v;
        else
            merged.erase(k);
    }

    const std::string text = merged.dump(-1, ' ', false, json::error_handler_t::replace);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        writeFailed(writeFailure(file.errorString(), m_path));
        return;
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())
        || !flushToDisk(file)) {
        const QString reason = writeFailure(file.errorString(), m_path);
        file.cancelWriting();
        file.commit();  // drops the temporary file
        writeFailed(reason);
        return;
    }
    if (!file.commit()) {
        writeFailed(writeFailure(file.errorString(), m_path));
        return;
    }

    m_values = std::move(merged);
    m_unsaved.clear();
    m_loadFailed = false;
    m_writeFailing = false;
}

void PreferencesStore::writeFailed(const QString& reason)
{
    // Once per run of failures: every later change tries again, and a full
    // disk would otherwise log each one.
    if (m_writeFailing)
        return;
    m_writeFailing = true;
    dlog(LogCategory::app,
         QStringLiteral("Settings could not be saved (") + reason + QStringLiteral("); the previous file is kept"),
         LogLevel::error);
}

std::optional<QString> PreferencesStore::string(const QString& key) const
{
    auto v = value(key);
    if (!v || !v->is_string())
        return std::nullopt;
    return QString::fromStdString(v->get<std::string>());
}

bool PreferencesStore::boolean(const QString& key) const
{
    auto v = value(key);
    if (!v)
        return false;
    if (v->is_boolean())
        return v->get<bool>();
    if (v->is_number_integer())
        return v->get<qint64>() != 0;
    if (v->is_number())
        return v->get<double>() != 0.0;
    if (v->is_string()) {
        const QString s = QString::fromStdString(v->get<std::string>()).trimmed().toLower();
        if (s == u"true" || s == u"yes")
            return true;
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        return ok && n != 0;
    }
    return false;
}

qint64 PreferencesStore::integer(const QString& key) const
{
    auto v = value(key);
    if (!v)
        return 0;
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                                  : static_cast<qint64>(u);
    }
    if (v->is_number_integer())
        return v->get<qint64>();
    if (v->is_number_float())
        return clampToInt64(v->get<double>());
    if (v->is_boolean())
        return v->get<bool>() ? 1 : 0;
    if (v->is_string()) {
        bool ok = false;
        const qint64 n = QString::fromStdString(v->get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

std::optional<QStringList> PreferencesStore::stringList(const QString& key) const
{
    auto v = value(key);
    if (!v || !v->is_array())
        return std::nullopt;
    QStringList out;
    for (const auto& element : *v) {
        if (!element.is_string())
            return std::nullopt;
        out.append(QString::fromStdString(element.get<std::string>()));
    }
    return out;
}

QString PreferencesStore::standardFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Pelimora/preferences.json");
}

std::shared_ptr<PreferencesStore> PreferencesStore::standard()
{
    std::lock_guard lock(g_standardMutex);
    if (!g_standard)
        g_standard = std::make_shared<PreferencesStore>(standardFilePath());
    return g_standard;
}

void PreferencesStore::resetStandard()
{
    std::lock_guard lock(g_standardMutex);
    g_standard.reset();
}
