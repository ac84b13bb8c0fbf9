#pragma once

#include "Core/App/UrlOpener.h"

// Hands web addresses to the desktop's default browser.
class DesktopUrlOpener final : public UrlOpener {
protected:
    bool openChecked(const QUrl& url) override;
};
