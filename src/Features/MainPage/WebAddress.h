#pragma once

#include <QString>
#include <QUrl>

namespace MainPage {

// Addresses that come from the service are opened or loaded only when they
// are absolute http or https addresses with a host: anything else (file:,
// qrc:, javascript:, relative paths) could reach local files or scripts.
inline bool isWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace MainPage
