#pragma once

#include "Navigation/PageReach.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// Texts compare and hash by canonical equivalence: "é" written precomposed or
// as e + combining accent is one text.
bool canonicallyEqual(const QString& a, const QString& b);
size_t canonicalHash(const QString& s, size_t seed);
// Mixes one more hash into a running seed, order-sensitive.
inline size_t hashCombine(size_t seed, size_t h)
{
    return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

struct SearchResultParams {
    QString keyword;
    QString imdbId;
    QString enTitle;
    QString originalTitle;
    QString channelCode;
    QString spotMediaType;
    qint64 tmdbId = 0;
    QString matchSource;
    QString matchMediaId;
    bool skipHistory = false;

    friend bool operator==(const SearchResultParams& a, const SearchResultParams& b);
};
size_t qHash(const SearchResultParams& p, size_t seed = 0);

struct PlayerParams {
    QString source;
    QString webUrl;
    QString videoTitle;
    QString videoType;
    qint64 episodeIndex = 1;
    qint64 seasonNo = 1;
    qint64 episodeTotal = 0;
    QString contentId;
    QString searchSource;
    QString coverVerticalUrl;
    QString coverHorizontalUrl;
    bool openEpisodePanelOnStart = false;
    qint64 focusEpisodeIndexOnStart = 1;
    bool isShortsType = false;
    QString imdbId;
    std::optional<QString> seasonDetail;

    friend bool operator==(const PlayerParams& a, const PlayerParams& b);
};
size_t qHash(const PlayerParams& p, size_t seed = 0);

// A subtitle track found in a web page; identified by its address, compared
// by address, label and reach.
struct WebSubtitle {
    QString url;
    QString label;
    // How far the document that reported it may reach, and so its fetch.
    PageReach reach = PageReach::publicNetwork;

    const QString& id() const { return url; }
    friend bool operator==(const WebSubtitle& a, const WebSubtitle& b);
};
size_t qHash(const WebSubtitle& s, size_t seed = 0);

class NativePlayerParams {
public:
    QString url;
    QString title;
    QString referer;
    bool autoFullscreen = false;
    QList<WebSubtitle> subtitles;
    // The host of the page that chose the title, which the player shows
    // beside it so that no page passes for another site; empty: none.
    QString pageHost;
    // How far the page that gave the stream may reach, and so the stream:
    // a home server's page may name its server by a name of this network.
    PageReach reach = PageReach::publicNetwork;

    NativePlayerParams() = default;
    NativePlayerParams(QString url, QString title, double startAt, bool autoFullscreen, QString referer,
                       QList<WebSubtitle> subtitles);

    // Seconds; a non-finite time is kept as 0 so that a record always equals
    // itself.
    double startAt() const { return m_startAt; }
    void setStartAt(double seconds);

    friend bool operator==(const NativePlayerParams& a, const NativePlayerParams& b);

private:
    double m_startAt = 0;
};
size_t qHash(const NativePlayerParams& p, size_t seed = 0);
