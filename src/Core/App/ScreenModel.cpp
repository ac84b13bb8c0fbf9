/*
 * Resolves a screen's destination from its router and its path index, which QML may set in either
 * order; each setter announces the destination again.
 */
#include "Core/App/ScreenModel.h"

ScreenModel::ScreenModel(QObject* parent)
    : QObject(parent)
{ }

void ScreenModel::setRouter(AppRouter* router)
{
    if (m_router == router)
        return;
    m_router = router;
    emit routerChanged();
    emit destinationChanged();
}

void ScreenModel::setPathIndex(int index)
{
    if (m_pathIndex == index)
        return;
    m_pathIndex = index;
    emit pathIndexChanged();
    emit destinationChanged();
}

const AppDestination* ScreenModel::destination() const
{
    // Checked against the router's current depth, so a screen whose entry was popped gets null
    // rather than reading past the path.
    if (!m_router || m_pathIndex < 0 || m_pathIndex >= m_router->depth())
        return nullptr;
    return &m_router->path()[m_pathIndex];
}

void ScreenModel::navigate(AppDestination destination)
{
    if (m_router)
        m_router->navigate(std::move(destination));
}
