#pragma once

#include "Core/Networking/Cancellation.h"
#include "Core/Models/MediaInfo.h"
#include "Core/Models/NextDataRoot.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The one access point to the title pages of the Zelturo site: fetches a page,
// decodes its "__NEXT_DATA__" document, remembers the page being played and
// builds the addresses of the title's other seasons, episodes and dubbings
// from it. Used from the main thread; the heavy parsing runs on a worker.
class ZelturoRepository {
public:
    static ZelturoRepository& shared();

    // The application uses shared(). `displayLocale` (a BCP 47 name) fixes the
    // language of dubbing labels; absent, the process's current locale is read
    // at each extraction.
    explicit ZelturoRepository(std::optional<QString> displayLocale = std::nullopt);

    // Fetches `url` as HTML and decodes its "__NEXT_DATA__" document. With
    // `needRecord`, the page becomes the remembered one once it has decoded.
    // Throws what APIClient::fetchHTML throws, APIError::serverError when the
    // page has no such element or is refused by the HTML reader (nested too
    // deep, too complex, too large), APIError::noData when its text is not
    // UTF-8, and jsonc::DecodingError when the document does not decode; the
    // remembered page is then unchanged. A fetch whose `cancel` fires is cut
    // short on the wire and, when the page had arrived already, is not
    // remembered: a page the caller gave up never addresses later ones.
    QCoro::Task<NextDataRoot> fetchNextData(QString url, bool needRecord, CancelToken cancel = {});

    // The title, its definitions, the shown episode's subtitles and the
    // dubbings of one page. Reads only `root`; never fails.
    MediaInfo extractMediaInfo(const NextDataRoot& root) const;

    // The address of another page of the remembered title, or absent when
    // there is no remembered page or its host does not form an https address.
    std::optional<QString> constructUrl(const QString& websiteParam) const;
    // The address of the remembered title's page for an audio language.
    std::optional<QString> constructWebUrlForDubbing(const std::optional<QString>& langCode) const;

    // Reads a whole page and decodes the data text of its first element with
    // the id "__NEXT_DATA__". Blocking and thread-safe; throws as
    // fetchNextData() does after the fetch.
    static NextDataRoot parseNextData(const QString& page);

private:
    static QList<SubtitleBean> extractSubtitleInfo(const PageProps& pageProps);
    QString languageDisplayName(const QString& code) const;

    std::optional<NextDataRoot> m_originalData;
    std::optional<QString> m_displayLocale;
};
