// The stored binary form of a rule list, and the store that keeps it on disk.
#include "Core/AdBlock/ContentRuleStore.h"

#include "Core/AdBlock/ContentRuleList.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Header of the stored file. lookUp treats any other version as OtherText, so the list is compiled
// again rather than reported as damaged.
constexpr quint32 kFileMagic = 0x504c4352;  // "PLCR"
constexpr quint32 kFileVersion = 1;

// Format version of toBytes().
constexpr quint32 kBytesMagic = 0x50435232;  // "PCR2"

// Text lists with their length first. Read back without trusting the length:
// it may not claim more entries than the bytes left could hold.
void writeList(QDataStream& out, const QStringList& list)
{
    // The count goes first as a quint32; readList reads the same layout.
    out << static_cast<quint32>(list.size());
    for (const QString& entry : list)
        out << entry;
}

bool readList(QDataStream& in, QStringList& list)
{
    quint32 count = 0;
    in >> count;
    // QDataStream writes each QString with at least a 4-byte length prefix, so a count above
    // bytesAvailable()/4 cannot be real. With 40 bytes left, a count of 11 is refused before the
    // loop runs.
    if (in.status() != QDataStream::Ok || count > in.device()->bytesAvailable() / 4)
        return false;
    // The list is cleared only once the count is accepted.
    list.clear();
    // The loop stops as soon as the stream fails, and the final status reports that failure.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString entry;
        in >> entry;
        list.append(entry);
    }
    return in.status() == QDataStream::Ok;
}

// Writes the buffered bytes and asks the system to put them on disk.
bool flushToDisk(QSaveFile& file)
{
    // flush() hands QSaveFile's buffer to the system. On Unix, fsync then asks for the bytes to
    // reach the device; on other platforms only the flush is done.
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return false;
#endif
    return true;
}

}  // namespace

// Layout: magic and rule count, then for each rule the action byte, selector, url filter, case
// flag, load types as one byte, resource types as 32 bits, and the two domain lists. fromBytes
// reads the same fields in the same order. The stream version is pinned so the encoding does not
// follow Qt's default.
QByteArray ContentRuleList::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kBytesMagic << static_cast<quint32>(m_rules.size());
    for (const ContentRule& rule : m_rules) {
        out << static_cast<quint8>(rule.action) << rule.selector << rule.trigger.urlFilter << rule.trigger.caseSensitive
            << static_cast<quint8>(rule.trigger.loadTypes) << static_cast<quint32>(rule.trigger.resourceTypes);
        writeList(out, rule.trigger.ifDomain);
        writeList(out, rule.trigger.unlessDomain);
    }
    return bytes;
}

// Rebuilds rules from toBytes() output. Filters are not re-parsed; beyond the stream status, only
// the action range, load types and a non-empty filter are checked.
std::shared_ptr<const ContentRuleList> ContentRuleList::fromBytes(const QString& identifier, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 count = 0;
    in >> magic >> count;
    if (in.status() != QDataStream::Ok || magic != kBytesMagic)
        throw ContentRuleError(QStringLiteral("the stored list is not in the expected form"));
    QList<ContentRule> rules;
    // The count is not bounded up front, but a stream that runs short fails the status check and
    // throws at that rule.
    for (quint32 i = 0; i < count; ++i) {
        ContentRule rule;
        quint8 action = 0;
        quint8 loadTypes = 0;
        quint32 resourceTypes = 0;
        in >> action >> rule.selector >> rule.trigger.urlFilter >> rule.trigger.caseSensitive >> loadTypes
            >> resourceTypes;
        const bool listsRead = readList(in, rule.trigger.ifDomain) && readList(in, rule.trigger.unlessDomain);
        if (!listsRead || in.status() != QDataStream::Ok
            || action > static_cast<quint8>(ContentRule::Action::CssDisplayNone) || loadTypes > 3
            || rule.trigger.urlFilter.isEmpty())
            throw ContentRuleError(QStringLiteral("the stored list is damaged at rule %1").arg(i + 1));
        rule.action = static_cast<ContentRule::Action>(action);
        rule.trigger.loadTypes = loadTypes;
        rule.trigger.resourceTypes = resourceTypes;
        rules.append(std::move(rule));
    }
    // Any byte left after the counted rules makes the whole payload invalid.
    if (!in.atEnd())
        throw ContentRuleError(QStringLiteral("the stored list has bytes after its last rule"));
    return fromRules(identifier, std::move(rules));
}

ContentRuleStore::ContentRuleStore(QString folder)
    : m_folder(std::move(folder))
{ }

// Returns null when QStandardPaths offers no writable application data folder.
std::shared_ptr<ContentRuleStore> ContentRuleStore::defaultStore()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return nullptr;
    return std::make_shared<ContentRuleStore>(QDir(data).filePath(QStringLiteral("ContentRuleLists")));
}

QString ContentRuleStore::filePath(const QString& identifier) const
{
    // Compiled once and shared. The first character cannot be '.', so ".hidden" and ".." are
    // refused, and names run from 1 to 128 characters. "my-list.v2" is accepted.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}$"));
    if (!plain.match(identifier).hasMatch())
        return {};
    return QDir(m_folder).filePath(identifier + QStringLiteral(".rules"));
}

QByteArray ContentRuleStore::digestOf(const QByteArray& ruleText)
{
    return QCryptographicHash::hash(ruleText, QCryptographicHash::Sha256);
}

// The file holds, in order: magic, version, text digest, payload and payload digest. The checks go
// from form, to version, to checksum, to text, so corruption counts as Damaged even when the text
// also differs.
ContentRuleStore::LookUp ContentRuleStore::lookUp(const QString& identifier, const QByteArray& ruleText) const
{
    LookUp result;
    const QString path = filePath(identifier);
    if (path.isEmpty())
        return result;
    QFile file(path);
    // A missing or unreadable file, like an invalid identifier, leaves the default NotFound.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return result;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 version = 0;
    QByteArray textDigest;
    QByteArray payload;
    QByteArray payloadDigest;
    in >> magic >> version >> textDigest >> payload >> payloadDigest;
    // Sets Damaged with its reason and returns a copy of the result.
    auto damaged = [&](const QString& why) {
        result.status = LookUpStatus::Damaged;
        result.error = why;
        return result;
    };
    // atEnd() also rejects a file with bytes after the payload digest.
    if (in.status() != QDataStream::Ok || magic != kFileMagic || !file.atEnd())
        return damaged(QStringLiteral("the stored file is not a rule list"));
    if (version != kFileVersion) {
        result.status = LookUpStatus::OtherText;  // an older format: compile again
        return result;
    }
    // Compared before the text digest, so a damaged payload is reported even when the text has
    // changed.
    if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256) != payloadDigest)
        return damaged(QStringLiteral("the stored rules do not match their checksum"));
    if (textDigest != digestOf(ruleText)) {
        result.status = LookUpStatus::OtherText;
        return result;
    }
    // The checksum can pass and the payload still fail to decode; fromBytes's message then becomes
    // the Damaged reason.
    try {
        result.list = ContentRuleList::fromBytes(identifier, payload);
    } catch (const ContentRuleError& e) {
        return damaged(e.message());
    }
    result.status = LookUpStatus::Found;
    return result;
}

// Compiling comes first, so a bad identifier or rule text throws before anything touches the disk.
// After that, a failure to write is reported only in storeError.
ContentRuleStore::Compiled ContentRuleStore::compile(const QString& identifier, const QByteArray& ruleText) const
{
    const QString path = filePath(identifier);
    if (path.isEmpty())
        throw ContentRuleError(QStringLiteral("the identifier \"%1\" is not a plain name").arg(identifier));
    Compiled result{ContentRuleList::compile(identifier, ruleText), {}};

    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder)) {
        result.storeError = QStringLiteral("the rule store folder cannot be made");
        return result;
    }
    const QByteArray payload = result.list->toBytes();
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so the stored
    // list is swapped whole or not at all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.storeError = QStringLiteral("the rule store cannot be written (%1)").arg(file.errorString());
        return result;
    }
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    out << kFileMagic << kFileVersion << digestOf(ruleText) << payload
        << QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
    // A full disk may show only when the buffered bytes go out: a failure
    // there is not remembered by the file, and committing would put a short
    // file in place of the stored one.
    if (out.status() != QDataStream::Ok || !flushToDisk(file)) {
        result.storeError = QStringLiteral("the rule store cannot be written (%1)").arg(file.errorString());
        file.cancelWriting();
        file.commit();  // drops the temporary file
        return result;
    }
    // commit() can still fail when the temporary file is put in place; the previous file then
    // stays.
    if (!file.commit())
        result.storeError = QStringLiteral("the rule store cannot be written (%1)").arg(file.errorString());
    return result;
}
