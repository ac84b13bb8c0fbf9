#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// The update feed: one JSON object describing the newest release,
//   {"version": "1.4.0", "build": "57", "page": "https://…/download/", "notes": "…"}
// "version" and "page" are required; "build" and "notes" may be left out.
struct UpdateFeedItem {
    QString version;
    QString build;
    QUrl page;
    QString notes;
};

struct UpdateFeedParse {
    std::optional<UpdateFeedItem> item;
    QString error;  // set when item is absent
};

UpdateFeedParse parseUpdateFeed(const QByteArray& body);

// Orders dotted version texts by their numeric parts: "1.10" > "1.9",
// "1.2" == "1.2.0"; a leading "v" is ignored and a part that is not a number
// compares as text after every number. Returns <0, 0 or >0.
int compareVersions(const QString& a, const QString& b);

// Whether the feed names a release newer than the running one: a higher
// version, or the same version with a higher build number.
bool isNewerRelease(const UpdateFeedItem& item, const QString& currentVersion, const QString& currentBuild);

// The feed is read only over https; plain http is accepted for a loopback
// host, where the local test and demo services run.
bool isAcceptableFeedUrl(const QUrl& url);

// A feed address as it may be written to a log: user name and password
// removed.
QString loggableFeedAddress(const QString& address);
