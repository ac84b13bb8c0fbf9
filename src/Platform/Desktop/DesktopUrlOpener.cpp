/*
 * Opens an address with the desktop's default handler and reports whether it was launched.
 */
#include "Platform/Desktop/DesktopUrlOpener.h"

#include <QDesktopServices>

bool DesktopUrlOpener::openChecked(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
