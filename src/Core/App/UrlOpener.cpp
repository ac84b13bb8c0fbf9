#include "Core/App/UrlOpener.h"

#include <atomic>

namespace {
std::atomic<UrlOpener*> g_shared{nullptr};
}

bool UrlOpener::isOpenable(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool UrlOpener::open(const QUrl& url)
{
    if (!isOpenable(url))
        return false;
    return openChecked(url);
}

UrlOpener* UrlOpener::shared()
{
    return g_shared.load();
}

void UrlOpener::setShared(UrlOpener* opener)
{
    g_shared.store(opener);
}
