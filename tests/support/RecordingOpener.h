#pragma once

#include "Core/App/UrlOpener.h"

#include <QList>

namespace testsupport {

// Keeps the addresses it is asked to open instead of starting a browser.
class RecordingOpener final : public UrlOpener {
public:
    QList<QUrl> opened;

protected:
    bool openChecked(const QUrl& url) override
    {
        opened << url;
        return true;
    }
};

}  // namespace testsupport
