/*
 * Passes every open through WebAddress::isWebUrl before the subclass's openChecked, and keeps the
 * process-wide opener in an atomic pointer.
 */
#include "Core/App/UrlOpener.h"

#include "Core/Utilities/WebAddress.h"

#include <atomic>

namespace {
std::atomic<UrlOpener*> g_shared{nullptr};
}

bool UrlOpener::isOpenable(const QUrl& url)
{
    return WebAddress::isWebUrl(url);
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
