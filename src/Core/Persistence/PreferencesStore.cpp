#include "Core/Persistence/PreferencesStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <limits>

using nlohmann::json;

namespace {
std::mutex g_standardMutex;
std::shared_ptr<PreferencesStore> g_standard;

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
}  // namespace

PreferencesStore::PreferencesStore(QString filePath)
    : m_path(std::move(filePath))
{
    load();
}

void PreferencesStore::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadFailed = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    json parsed = json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        m_loadFailed = true;
        return;
    }
    m_values = std::move(parsed);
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
    std::lock_guard lock(m_mutex);
    m_values[key8(key)] = std::move(value);
    writeLocked();
}

void PreferencesStore::remove(const QString& key)
{
    std::lock_guard lock(m_mutex);
    if (m_values.erase(key8(key)) > 0)
        writeLocked();
}

void PreferencesStore::writeLocked()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const std::string text = m_values.dump(2, ' ', false, json::error_handler_t::replace);
    file.write(text.data(), static_cast<qint64>(text.size()));
    if (file.commit())
        m_loadFailed = false;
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
        return u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())
            ? std::numeric_limits<qint64>::max() : static_cast<qint64>(u);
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
