#pragma once

#include "Navigation/NavigationParams.h"

#include <QString>
#include <variant>

// One screen that can be pushed, with what builds it. Cases in declaration
// order: search, searchResult, player, webBrowser, nativePlayer.
class AppDestination {
public:
    enum class Case { search = 0, searchResult = 1, player = 2, webBrowser = 3, nativePlayer = 4 };

    struct WebBrowser {
        QString url;
        QString title;
    };

    static AppDestination search() { return AppDestination(Search{}); }
    static AppDestination searchResult(SearchResultParams p) { return AppDestination(std::move(p)); }
    static AppDestination player(PlayerParams p) { return AppDestination(std::move(p)); }
    static AppDestination webBrowser(QString url, QString title)
    {
        return AppDestination(WebBrowser{std::move(url), std::move(title)});
    }
    static AppDestination nativePlayer(NativePlayerParams p) { return AppDestination(std::move(p)); }

    Case kind() const { return static_cast<Case>(m_value.index()); }
    // The title player or the native player: a film on screen.
    bool isPlayer() const { return kind() == Case::player || kind() == Case::nativePlayer; }
    // Stable name of the case, for the root view's screen map.
    QString caseName() const;

    // Payload of the matching case; null for any other case.
    const SearchResultParams* searchResultParams() const { return std::get_if<SearchResultParams>(&m_value); }
    const PlayerParams* playerParams() const { return std::get_if<PlayerParams>(&m_value); }
    const WebBrowser* webBrowserParams() const { return std::get_if<WebBrowser>(&m_value); }
    const NativePlayerParams* nativePlayerParams() const { return std::get_if<NativePlayerParams>(&m_value); }

    friend bool operator==(const AppDestination& a, const AppDestination& b);

private:
    struct Search { };
    using Value = std::variant<Search, SearchResultParams, PlayerParams, WebBrowser, NativePlayerParams>;
    explicit AppDestination(Value v)
        : m_value(std::move(v))
    { }

    Value m_value;
};

size_t qHash(const AppDestination& d, size_t seed = 0);
