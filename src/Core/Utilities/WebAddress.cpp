#include "Core/Utilities/WebAddress.h"

namespace WebAddress {

QUrl parse(const QString& text)
{
    return QUrl(text, QUrl::TolerantMode);
}

bool isWebUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

std::optional<QUrl> webUrl(const QString& text)
{
    QUrl url = parse(text);
    if (!isWebUrl(url))
        return std::nullopt;
    return url;
}

bool isWebAddress(const QString& text)
{
    return webUrl(text).has_value();
}

bool isHeaderToken(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || QStringView(u"!#$%&'*+-.^_`|~").contains(c);
        if (!ok)
            return false;
    }
    return true;
}

bool containsControlCharacter(const QString& value)
{
    for (QChar c : value) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            return true;
    }
    return false;
}

}  // namespace WebAddress
