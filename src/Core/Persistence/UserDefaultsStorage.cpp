#include "Core/Persistence/UserDefaultsStorage.h"

#include "Core/Persistence/PreferencesStore.h"

#include <limits>

namespace UserDefaultsStorage {
namespace {

std::shared_ptr<PreferencesStore> defaults()
{
    return PreferencesStore::standard();
}

// Reads the stored object and uses it only when it is a truth value.
bool boolOrTrue(const char* key)
{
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
        text = record.encode().dump();
    } catch (const jsonc::Json::exception&) {
        return;  // keep the previous value
    }
    defaults()->setValue(QString::fromLatin1(key), text);
}

void writeHistory(const QStringList& list)
{
    jsonc::Json array = jsonc::Json::array();
    for (const auto& s : list)
        array.push_back(s.toStdString());
    defaults()->setValue(QString::fromLatin1(kSearchHistory), std::move(array));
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
    const qint64 current = openCount();
    const qint64 next = current == std::numeric_limits<qint64>::max() ? current : current + 1;
    setOpenCount(next);
    return next;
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

QStringList getSearchHistory()
{
    return defaults()->stringList(QString::fromLatin1(kSearchHistory)).value_or(QStringList{});
}

void saveSearchHistory(const QString& query)
{
    QStringList list = getSearchHistory();
    list.removeAll(query);
    list.prepend(query);
    while (list.size() > kSearchHistoryLimit)
        list.removeLast();
    writeHistory(list);
}

void deleteSearchHistory(const QString& query)
{
    QStringList list = getSearchHistory();
    list.removeAll(query);
    writeHistory(list);
}

}  // namespace UserDefaultsStorage
