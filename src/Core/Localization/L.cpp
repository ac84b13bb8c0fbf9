#include "Core/Localization/L.h"

#include "Core/Localization/LanguageMapper.h"

#include <QFile>
#include <QHash>
#include <QTranslator>

#include <atomic>
#include <memory>
#include <mutex>

namespace L {
namespace {

// The compiled string tables are embedded under this prefix, one per folder.
QString tablePath(const QString& lproj)
{
    return QStringLiteral(":/i18n/") + lproj + QStringLiteral(".qm");
}

using Table = std::shared_ptr<const QTranslator>;

std::atomic<int> g_opened{0};

Table openTable(const QString& lproj)
{
    const QString path = tablePath(lproj);
    if (!QFile::exists(path))
        return nullptr;
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(path))
        return nullptr;
    ++g_opened;
    return translator;
}

// Entries are added and never removed; a table once cached stays in use for
// its folder. Held for the life of the process.
struct Cache {
    std::mutex lock;
    QHash<QString, Table> tables;
    Table fallback;
    bool fallbackResolved = false;
};

Cache& cache()
{
    static Cache* instance = new Cache();
    return *instance;
}

// The default table: the system's own choice of language, else English.
// Called with the cache lock held.
Table fallbackTableLocked(Cache& c)
{
    if (!c.fallbackResolved) {
        c.fallbackResolved = true;
        c.fallback = openTable(LanguageMapper::current().lproj);
        if (!c.fallback)
            c.fallback = openTable(QStringLiteral("en"));
    }
    return c.fallback;
}

Table tableFor(const QString& lproj)
{
    Cache& c = cache();
    // Held while a missing table is opened, so one folder is opened once.
    std::lock_guard guard(c.lock);
    auto it = c.tables.constFind(lproj);
    if (it != c.tables.constEnd())
        return *it;
    Table table = openTable(lproj);
    if (!table)
        table = fallbackTableLocked(c);
    c.tables.insert(lproj, table);
    return table;
}

}  // namespace

QString s(const QString& key)
{
    return detail::localizedString(LanguageMapper::effective().lproj, key);
}

namespace detail {

QString localizedString(const QString& lproj, const QString& key)
{
    // Id-based tables: the key is the message id, in the empty context.
    const QByteArray id = key.toUtf8();
    const Table table = tableFor(lproj);
    if (table) {
        const QString text = table->translate("", id.constData());
        if (!text.isEmpty())
            return text;
    }
    // A table that lacks the key shows the English text, never the key.
    if (const Table english = tableFor(QStringLiteral("en")); english && english != table) {
        const QString text = english->translate("", id.constData());
        if (!text.isEmpty())
            return text;
    }
    return key;
}

int openedTableCount()
{
    return g_opened.load();
}

}  // namespace detail
}  // namespace L
