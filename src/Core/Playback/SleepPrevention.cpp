/*
 * Keeps the installed sleep prevention in a file-level pointer, falling back to a static
 * do-nothing one whose tokens count up from 1.
 */
#include "Core/Playback/SleepPrevention.h"

namespace {
SleepPrevention* g_installed = nullptr;
}

SleepPrevention& SleepPrevention::shared()
{
    static NoSleepPrevention none;
    return g_installed ? *g_installed : none;
}

void SleepPrevention::setShared(SleepPrevention* prevention)
{
    g_installed = prevention;
}

SleepPrevention::Token NoSleepPrevention::begin(const QString&)
{
    return m_next++;
}

void NoSleepPrevention::end(Token) { }
