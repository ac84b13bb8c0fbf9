#pragma once

#include "Navigation/AppRouter.h"

#include <QObject>
#include <QPointer>

// What every screen's model shares: the router it navigates with and its
// place in the router's path (-1 for the home page at the root), which gives
// the destination, with its parameters, that the screen was opened for. The
// QML screen creates its model and hands it both. Main thread only.
class ScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(AppRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(int pathIndex READ pathIndex WRITE setPathIndex NOTIFY pathIndexChanged)
public:
    explicit ScreenModel(QObject* parent = nullptr);

    AppRouter* router() const { return m_router; }
    void setRouter(AppRouter* router);
    int pathIndex() const { return m_pathIndex; }
    void setPathIndex(int index);

    // The entry of the router's path at the screen's place; null for the
    // root, without a router or outside the path.
    const AppDestination* destination() const;

signals:
    void routerChanged();
    void pathIndexChanged();
    // The router or the place changed: destination() may be another one.
    void destinationChanged();

protected:
    // Pushes `destination`; without a router nothing happens.
    void navigate(AppDestination destination);

private:
    QPointer<AppRouter> m_router;
    int m_pathIndex = -1;
};
