#pragma once

#include "Navigation/AppDestination.h"

#include <QList>
#include <QObject>

// The navigation stack as a path of destinations above the home page. Used on
// the main thread only.
class AppRouter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
public:
    explicit AppRouter(QObject* parent = nullptr)
        : QObject(parent)
    { }

    const QList<AppDestination>& path() const { return m_path; }
    // Replaces the path; an equal path is stored without a notice.
    void setPath(QList<AppDestination> path);

    int depth() const { return static_cast<int>(m_path.size()); }

    void navigate(AppDestination destination);
    Q_INVOKABLE void pop();
    Q_INVOKABLE void popToRoot();

signals:
    void pathChanged();
    void depthChanged();

private:
    void notify(int oldDepth);

    QList<AppDestination> m_path;
};
