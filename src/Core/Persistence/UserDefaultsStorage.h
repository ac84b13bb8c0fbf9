#pragma once

#include "Core/Models/PrivacyInfo.h"
#include "Core/Persistence/PlaybackRecord.h"

#include <QString>
#include <QStringList>
#include <optional>

// Typed access to the persisted settings. Every member is callable from any
// thread; setters write at once. The search history and the launch count are
// read and changed as they are stored, so a second running copy of the
// application and this one keep each other's searches and launches.
// Name kept: every part of the program knows the stored settings by it.
namespace UserDefaultsStorage {

inline constexpr auto kOpenCount = "pelimora_open_count";
inline constexpr auto kHasShownRateDialog = "pelimora_has_shown_rate_dialog";
inline constexpr auto kShouldShowRateDialogMainPage = "pelimora_should_show_rate_dialog_main_page";
inline constexpr auto kPrivacyAccepted = "pelimora_privacy_accepted";
inline constexpr auto kPrivacyInfo = "pelimora_privacy_info";
inline constexpr auto kChannelWorldCup = "pelimora_channel_world_cup";
inline constexpr auto kAdBlockEnabled = "pelimora_adblock_enabled";
inline constexpr auto kSearchHistory = "pelimora_search_history";
inline constexpr auto kPlaybackRecord = "pelimora_playback_record";
inline constexpr auto kSelectedLanguage = "pelimora_selected_language";
inline constexpr auto kCountryCode = "pelimora_country_code";
inline constexpr auto kGaClientId = "pelimora_ga_client_id";
// When the updater last checked (milliseconds since 1970), and the release
// the user chose to skip ({"version": …, "build": …}).
inline constexpr auto kLastUpdateCheck = "pelimora_last_update_check";
inline constexpr auto kSkippedUpdate = "pelimora_skipped_update";
// Name kept: stored settings carry the language override under this key.
inline constexpr auto kAppleLanguages = "AppleLanguages";

inline constexpr int kSearchHistoryLimit = 5;

qint64 openCount();
void setOpenCount(qint64 count);
// Adds one launch and returns the new count; stays at the largest value
// instead of wrapping.
qint64 recordLaunch();

bool hasShownRateDialog();
void setHasShownRateDialog(bool value);

bool shouldShowRateDialogMainPage();
void setShouldShowRateDialogMainPage(bool value);

void setPrivacyAccepted(bool value);

bool isWorldCupChannelEnabled();

bool isAdBlockEnabled();
void setAdBlockEnabled(bool value);

std::optional<PrivacyInfo> getPrivacyInfo();
void savePrivacyInfo(const PrivacyInfo& info);

std::optional<PlaybackRecord> getLatestPlaybackRecord();
void savePlaybackRecord(const PlaybackRecord& record);

// As another running copy may have stored it; absent before the first check.
std::optional<qint64> lastUpdateCheck();
void setLastUpdateCheck(qint64 msSinceEpoch);

struct SkippedUpdate {
    QString version;
    QString build;
};
std::optional<SkippedUpdate> skippedUpdate();
void setSkippedUpdate(const SkippedUpdate& release);

QStringList getSearchHistory();
void saveSearchHistory(const QString& query);
void deleteSearchHistory(const QString& query);

}  // namespace UserDefaultsStorage
