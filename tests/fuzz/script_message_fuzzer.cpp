// Console messages come from any page and any frame: reading them must never
// crash, and nothing that reaches the browser state may be anything but a web
// address, nor more subtitle tracks than a screen keeps.
#include "Core/Utilities/WebAddress.h"
#include "Features/WebBrowser/WebBrowserViewModel.h"
#include "Features/WebBrowser/WebViewCoordinator.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "script_message_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    application();
    static WebBrowserViewModel model(WebBrowserViewModel::Dependencies{{}, [](const QString&, const QVariantMap&) {}});
    static WebViewCoordinator coordinator(&model);
    static const QString prefix = [] {
        coordinator.setMessageKey(QStringLiteral("k"));
        return WebViewCoordinator::kMessagePrefix + QStringLiteral("k ");
    }();
    const QString body = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    coordinator.handleConsoleMessage(prefix + body);
    coordinator.handleConsoleMessage(prefix + QStringLiteral("{\"name\":\"pelimoraNative\",\"body\":") + body
                                     + QLatin1Char('}'));
    QCoreApplication::processEvents();
    if (model.detectedStream() && !WebAddress::isWebAddress(model.detectedStream()->url))
        std::abort();
    if (model.nativePlayRequest() && !WebAddress::isWebAddress(model.nativePlayRequest()->url))
        std::abort();
    if (model.detectedSubtitles().size() > WebBrowserViewModel::kMaxSubtitles)
        std::abort();
    for (const WebSubtitle& s : model.detectedSubtitles())
        if (!WebAddress::isWebAddress(s.url))
            std::abort();
    return 0;
}
