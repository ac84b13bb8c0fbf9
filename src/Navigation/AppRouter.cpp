/*
 * Keeps the destination path, emitting pathChanged for every change it makes and depthChanged only
 * when the count of destinations differs.
 */
#include "Navigation/AppRouter.h"

void AppRouter::notify(int oldDepth)
{
    emit pathChanged();
    if (depth() != oldDepth)
        emit depthChanged();
}

void AppRouter::setPath(QList<AppDestination> path)
{
    // An equal path is still stored because equality is canonical, so the new texts may differ in
    // form.
    if (path == m_path) {
        m_path = std::move(path);
        return;
    }
    const int old = depth();
    m_path = std::move(path);
    notify(old);
}

void AppRouter::navigate(AppDestination destination)
{
    const int old = depth();
    m_path.append(std::move(destination));
    notify(old);
}

void AppRouter::pop()
{
    if (m_path.isEmpty())
        return;
    const int old = depth();
    m_path.removeLast();
    notify(old);
}

void AppRouter::popToRoot()
{
    // On an empty path, pathChanged still fires but depthChanged does not.
    const int old = depth();
    m_path.clear();
    notify(old);
}
