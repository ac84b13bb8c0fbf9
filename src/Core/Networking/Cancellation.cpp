/*
 * Cancelling bumps the scope's generation, so tokens taken earlier no longer match it and read as
 * cancelled.
 */
#include "Core/Networking/Cancellation.h"

bool CancelToken::isCancelled() const
{
    return m_bound && (!m_scope || m_scope->m_generation != m_generation);
}

void RequestScope::cancel()
{
    ++m_generation;
    emit cancelled();
}
