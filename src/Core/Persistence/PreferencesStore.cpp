/*
 * Keeps one JSON object in memory, mirrored to a file that several running copies of the
 * application share. Reads use m_values under m_mutex. Writes go through applyLocally(), which
 * also queues the key in m_unsaved, and then writeLocked(). That call takes a lock file, re-reads
 * the file, lays m_unsaved over it and writes the result with QSaveFile; only on success does it
 * adopt the merged object and empty the queue. After a failure the queued keys stay and go out
 * with the next write. standard() hands out one shared instance until resetStandard() drops it.
 */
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
// Guards g_standard only; each store has its own m_mutex.
std::mutex g_standardMutex;
std::shared_ptr<PreferencesStore> g_standard;

// How long a write waits for another running copy of the application to
// finish its own.
constexpr int kLockWaitMs = 3000;

std::string key8(const QString& key)
{
    return key.toStdString();
}

// Converts without undefined behaviour: NaN gives 0, and values at or beyond the qint64 limits
// (written as doubles) saturate. For example, 1e30 gives the maximum and -2.7 truncates to -2.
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
    // Walks with an explicit stack, so deep input cannot exhaust the call stack. The root counts
    // as depth 1: [[1]] is two levels and a bare scalar none.
    std::vector<std::pair<const json*, std::size_t>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured())
            continue;
        // Only structured nodes are checked, so a scalar one level below the limit does not count
        // as too deep.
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
    // flush() only hands the bytes to the system; fsync makes them durable before commit() puts
    // the new file in place of the old one.
    if (::fsync(file.handle()) != 0)
        return false;
#endif
    return true;
}

// Whether the file system holding `path` has no room left.
bool diskIsFull(const QString& path)
{
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    // An invalid storage reading counts as not full, and fewer than 4096 free bytes counts as
    // full.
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
    // A missing file is not a failure. Only an existing file that fails to open or parse sets
    // m_loadFailed, and m_values then stays the empty object.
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
        // A top-level array or scalar is treated as unreadable, just like bad syntax.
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
    // QFile::rename does not overwrite an existing target, so the older .corrupt copy is removed
    // first.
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
    // Reads only the in-memory view and never touches the file.
    auto it = m_values.find(key8(key));
    if (it == m_values.end())
        return std::nullopt;
    return *it;
}

std::optional<json> PreferencesStore::latestValue(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    const std::string k = key8(key);
    // A change made here and not yet saved is newer than anything on disk, so it is returned
    // without reading the file.
    if (auto unsaved = m_unsaved.find(k); unsaved != m_unsaved.end())
        return unsaved->second;
    // Saves replace the file in one step, so this reads one whole version.
    json onDisk;
    if (readFile(onDisk) == FileState::read) {
        auto it = onDisk.find(k);
        if (it == onDisk.end()) {
            // The file is treated as the newer truth, so m_values is brought in line with it,
            // including dropping a key that another copy removed.
            m_values.erase(k);
            return std::nullopt;
        }
        m_values[k] = *it;
        return *it;
    }
    // When the file is missing or unreadable, the in-memory value is the answer.
    auto it = m_values.find(k);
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
    applyLocally(key8(key), std::move(value));
    writeLocked();
}

void PreferencesStore::remove(const QString& key)
{
    std::lock_guard lock(m_mutex);
    const std::string k = key8(key);
    // A key absent from the in-memory view causes no write at all.
    if (m_values.contains(k)) {
        applyLocally(k, std::nullopt);
        writeLocked();
    }
}

std::optional<json> PreferencesStore::update(const QString& key, const Change& change)
{
    std::lock_guard lock(m_mutex);
    std::optional<json> result;
    // Wraps `change` so that a result nested too deeply keeps the current value instead. It also
    // records what it returned for update() to report; writeLocked runs it on every path, either
    // on m_values or on the merged file contents.
    const Change checked = [&](const std::optional<json>& current) -> std::optional<json> {
        std::optional<json> next = change(current);
        if (next && nestedDeeperThan(*next, kMaxDepth - 1)) {
            logWarning(QStringLiteral("Setting ") + key + QStringLiteral(" is nested too deeply; not stored"));
            next = current;
        }
        result = next;
        return next;
    };
    writeLocked(key8(key), &checked);
    return result;
}

void PreferencesStore::applyLocally(const std::string& key, std::optional<json> value)
{
    // The queued entry holds either the value or none, so a removal is also replayed over the
    // file.
    if (value)
        m_values[key] = *value;
    else
        m_values.erase(key);
    m_unsaved[key] = std::move(value);
}

void PreferencesStore::writeLocked(const std::string& changedKey, const Change* change)
{
    auto current = [](const json& values, const std::string& key) -> std::optional<json> {
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<json>(*it);
    };

    // The folder may not exist on the first run, and the lock file needs it too.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        // Kept here and saved with the next write that gets through.
        if (change)
            applyLocally(changedKey, (*change)(current(m_values, changedKey)));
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
        // The unreadable file is moved aside before it would be overwritten, and merging starts
        // from this store's view.
        moveAside();
        [[fallthrough]];
    case FileState::missing:
        merged = m_values;
        break;
    }
    // Only keys changed here override the file, so keys that another copy wrote stay as it left
    // them.
    for (const auto& [k, v] : m_unsaved) {
        if (v)
            merged[k] = *v;
        else
            merged.erase(k);
    }
    if (change) {
        // The change sees the value on disk with this store's pending edits applied. For example,
        // a counter stored as 5 becomes 6 even if this store last read 3.
        std::optional<json> next = (*change)(current(merged, changedKey));
        if (next)
            merged[changedKey] = *next;
        else
            merged.erase(changedKey);
        applyLocally(changedKey, std::move(next));
    }

    // Compact output; with the replace handler, invalid UTF-8 in strings is substituted instead of
    // making dump() throw.
    const std::string text = merged.dump(-1, ' ', false, json::error_handler_t::replace);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        writeFailed(writeFailure(file.errorString(), m_path));
        return;
    }
    // A short write counts as a failure, as does a failed flush or fsync.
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

    // Only a committed write adopts the merged view and clears the queue; every failure return
    // above leaves m_unsaved for the next attempt.
    m_values = std::move(merged);
    m_unsaved.clear();
    m_loadFailed = false;
    // Re-arms writeFailed() so that the next run of failures is logged once.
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

// Only JSON strings count; a stored number is not turned into text.
std::optional<QString> PreferencesStore::string(const QString& key) const
{
    auto v = value(key);
    if (!v || !v->is_string())
        return std::nullopt;
    return QString::fromStdString(v->get<std::string>());
}

// For example, 1, 2.5, "yes", " TRUE " and "7" read as true, while "no", "0", "abc", null and
// arrays read as false.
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
    return v ? integerOf(*v) : 0;
}

qint64 PreferencesStore::integerOf(const json& value)
{
    const json* v = &value;
    // Unsigned is tested first because nlohmann also reports unsigned numbers as integers; values
    // above the qint64 maximum saturate rather than wrap.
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
        // For example, " 42 " gives 42, while "4.5" or "x" give 0.
        const qint64 n = QString::fromStdString(v->get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

std::optional<QStringList> PreferencesStore::stringList(const QString& key) const
{
    auto v = value(key);
    // A single non-string element makes the whole list absent rather than partial.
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
    // Created on first use with the path as it is at that moment; holders of an earlier pointer
    // keep the old instance after resetStandard().
    if (!g_standard)
        g_standard = std::make_shared<PreferencesStore>(standardFilePath());
    return g_standard;
}

void PreferencesStore::resetStandard()
{
    std::lock_guard lock(g_standardMutex);
    g_standard.reset();
}
