/*
 * Turns a page address into player parameters. The address goes through WebAddress::webUrl and
 * loses its fragment. A path holding "detail/drama/<title>" makes a series, and a fifth segment
 * that is a positive number becomes the episode and is cut from the address. Everything else plays
 * as a movie.
 */
#include "Core/App/PlayerLaunch.h"

#include "Core/Utilities/WebAddress.h"

#include <QStringList>

std::optional<PlayerParams> playerParamsForPage(const QString& address, const QString& imdbId)
{
    std::optional<QUrl> url = WebAddress::webUrl(address.trimmed());
    if (!url)
        return std::nullopt;
    url->setFragment(QString());

    PlayerParams params;
    params.source = QStringLiteral("zelturo");
    params.imdbId = imdbId;
    params.videoType = QStringLiteral("movie");

    QStringList segments = url->path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const qsizetype detail = segments.indexOf(QStringLiteral("detail"));
    // At least two segments must follow "detail", as in /detail/drama/abc.
    const bool series = detail >= 0 && detail + 2 < segments.size() && segments[detail + 1] == u"drama";
    if (series) {
        params.videoType = QStringLiteral("tv");
        // The player appends the episode to the title's address itself.
        if (segments.size() > detail + 3) {
            bool isNumber = false;
            const qint64 episode = segments.last().toLongLong(&isNumber);
            // /detail/drama/abc/3 gives episode 3 and the path /detail/drama/abc;
            // /detail/drama/abc/0, .../abc/x or .../abc/3/4 give no parameters.
            if (!isNumber || episode < 1 || segments.size() != detail + 4)
                return std::nullopt;
            params.episodeIndex = episode;
            segments.removeLast();
            url->setPath(QLatin1Char('/') + segments.join(QLatin1Char('/')));
        }
    }
    params.webUrl = url->toString(QUrl::FullyEncoded);
    // Absent for movies and for series addresses without an episode.
    params.focusEpisodeIndexOnStart = params.episodeIndex;
    return params;
}
