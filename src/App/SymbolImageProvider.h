#pragma once

#include <QQuickImageProvider>

// Small line drawings standing for the platform symbols the menus name
// ("globe"), served as image://symbols/<name>. Drawn in black on transparent:
// controls tint them with their text colour.
class SymbolImageProvider final : public QQuickImageProvider {
public:
    SymbolImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
