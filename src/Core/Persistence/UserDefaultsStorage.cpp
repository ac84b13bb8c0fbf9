/*
 * Maps each named setting onto the shared PreferencesStore, converting between JSON and the types
 * callers use. Flags and numbers go through value() and setValue(), and records are stored as JSON
 * text inside a string value. The launch count and the search history go through update(), so each
 * change is computed from the file under its lock. Update-check data is read with latestValue(),
 * so that another copy's writes are seen.
 */
#include "Core/Persistence/UserDefaultsStorage.h"

#include "Core/Persistence/PreferencesStore.h"

#include <functional>
#include <limits>

namespace UserDefaultsStorage {
namespace {

// Fetched on every call, so a resetStandard() takes effect at the next access.
std::shared_ptr<PreferencesStore> defaults()
{
    return PreferencesStore::standard();
}

// Reads the stored object and uses it only when it is a truth value.
bool boolOrTrue(const char* key)
{
    // An absent or non-boolean value, such as the number 0 or the text "false", reads as true,
    // unlike PreferencesStore::boolean().
    auto v = defaults()->value(QString::fromLatin1(key));
    if (v && v->is_boolean())
        return v->get<bool>();
    return true;
}

template <typename Record>
std::optional<Record> readRecord(const char* key)
{
    auto v = defaults()->value(QString::fromLatin1(key));
    if (!v || !v->is_string())
        return std::nullopt;
    try {
        // The stored string is parsed as a JSON document of its own; bad text or a bad record
        // gives absent.
        return jsonc::decode<Record>(jsonc::parse(v->get_ref<const std::string&>()));
    } catch (const jsonc::DecodingError&) {
        // Left stored: the next save replaces it.
        return std::nullopt;
    }
}

template <typename Record>
void writeRecord(const char* key, const Record& record)
{
    std::string text;
    try {
        // dump() throws on invalid UTF-8 in a text field, and in that case nothing is written.
        text = record.encode().dump();
    } catch (const jsonc::Json::exception&) {
        return;  // keep the previous value
    }
    // Stored as a string, which is the form readRecord() expects.
    defaults()->setValue(QString::fromLatin1(key), text);
}

QStringList historyOf(const std::optional<jsonc::Json>& value)
{
    QStringList list;
    if (!value || !value->is_array())
        return list;
    for (const auto& element : *value) {
        // Any non-string element discards the whole history rather than keeping part of it.
        if (!element.is_string())
            return {};
        list.append(QString::fromStdString(element.get<std::string>()));
    }
    return list;
}

// Changes the history as another running copy may have left it, so that
// neither loses the other's searches.
void changeHistory(const std::function<void(QStringList&)>& change)
{
    // `change` is captured by reference; update() runs the lambda before it returns, while
    // `change` still exists.
    defaults()->update(QString::fromLatin1(kSearchHistory), [&change](const std::optional<jsonc::Json>& current) {
        QStringList list = historyOf(current);
        change(list);
        jsonc::Json array = jsonc::Json::array();
        for (const auto& s : list)
            array.push_back(s.toStdString());
        return std::optional<jsonc::Json>(std::move(array));
    });
}

}  // namespace

qint64 openCount()
{
    return defaults()->integer(QString::fromLatin1(kOpenCount));
}

void setOpenCount(qint64 count)
{
    defaults()->setValue(QString::fromLatin1(kOpenCount), count);
}

qint64 recordLaunch()
{
    // Counted on the stored count: two copies started together count two.
    const auto stored
        = defaults()->update(QString::fromLatin1(kOpenCount), [](const std::optional<jsonc::Json>& current) {
              // For example, a stored 4 gives 5. A missing key starts from 0, so the first launch
              // returns 1, and at the qint64 maximum the count stays put.
              const qint64 count = current ? PreferencesStore::integerOf(*current) : 0;
              return std::optional<jsonc::Json>(count == std::numeric_limits<qint64>::max() ? count : count + 1);
          });
    // The change never returns none, so the 0 here is only a fallback.
    return stored ? PreferencesStore::integerOf(*stored) : 0;
}

bool hasShownRateDialog()
{
    return defaults()->boolean(QString::fromLatin1(kHasShownRateDialog));
}

void setHasShownRateDialog(bool value)
{
    defaults()->setValue(QString::fromLatin1(kHasShownRateDialog), value);
}

bool shouldShowRateDialogMainPage()
{
    return boolOrTrue(kShouldShowRateDialogMainPage);
}

void setShouldShowRateDialogMainPage(bool value)
{
    defaults()->setValue(QString::fromLatin1(kShouldShowRateDialogMainPage), value);
}

void setPrivacyAccepted(bool value)
{
    defaults()->setValue(QString::fromLatin1(kPrivacyAccepted), value);
}

bool isWorldCupChannelEnabled()
{
    return defaults()->boolean(QString::fromLatin1(kChannelWorldCup));
}

bool isAdBlockEnabled()
{
    return boolOrTrue(kAdBlockEnabled);
}

void setAdBlockEnabled(bool value)
{
    defaults()->setValue(QString::fromLatin1(kAdBlockEnabled), value);
}

std::optional<PrivacyInfo> getPrivacyInfo()
{
    return readRecord<PrivacyInfo>(kPrivacyInfo);
}

void savePrivacyInfo(const PrivacyInfo& info)
{
    writeRecord(kPrivacyInfo, info);
}

std::optional<PlaybackRecord> getLatestPlaybackRecord()
{
    return readRecord<PlaybackRecord>(kPlaybackRecord);
}

void savePlaybackRecord(const PlaybackRecord& record)
{
    writeRecord(kPlaybackRecord, record);
}

std::optional<qint64> lastUpdateCheck()
{
    const auto v = defaults()->latestValue(QString::fromLatin1(kLastUpdateCheck));
    // Only a JSON number counts; text such as "123" reads as never checked, unlike integer().
    if (!v || !v->is_number())
        return std::nullopt;
    return PreferencesStore::integerOf(*v);
}

void setLastUpdateCheck(qint64 msSinceEpoch)
{
    defaults()->setValue(QString::fromLatin1(kLastUpdateCheck), msSinceEpoch);
}

std::optional<SkippedUpdate> skippedUpdate()
{
    const auto v = defaults()->latestValue(QString::fromLatin1(kSkippedUpdate));
    if (!v || !v->is_object())
        return std::nullopt;
    const auto text = [&v](const char* name) {
        const auto it = v->find(name);
        return it != v->end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
    };
    // A missing or non-text build becomes empty, and only an empty version drops the record.
    SkippedUpdate skipped{text("version"), text("build")};
    if (skipped.version.isEmpty())
        return std::nullopt;
    return skipped;
}

void setSkippedUpdate(const SkippedUpdate& release)
{
    defaults()->setValue(
        QString::fromLatin1(kSkippedUpdate),
        jsonc::Json{{"version", release.version.toStdString()}, {"build", release.build.toStdString()}});
}

QStringList getSearchHistory()
{
    return historyOf(defaults()->latestValue(QString::fromLatin1(kSearchHistory)));
}

void saveSearchHistory(const QString& query)
{
    changeHistory([&query](QStringList& list) {
        // Moves the query to the front without duplicates, then trims to the limit. With a limit
        // of 5 and [a,b,c,d,e], saving c gives [c,a,b,d,e] and saving f gives [f,a,b,c,d].
        list.removeAll(query);
        list.prepend(query);
        while (list.size() > kSearchHistoryLimit)
            list.removeLast();
    });
}

void deleteSearchHistory(const QString& query)
{
    // Removes every copy of the query; when it is absent, the list is still written back
    // unchanged.
    changeHistory([&query](QStringList& list) { list.removeAll(query); });
}

}  // namespace UserDefaultsStorage
