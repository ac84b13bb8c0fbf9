/*
 * Holds what the media layer learned about one item and lets the engine record it. markReady acts
 * only on an unknown status and markFailed on any status but failed, so a ready item can still
 * fail and then keeps wasReady set. Log messages and refused hosts stop at kMaxLogMessages
 * entries; error and access events are appended without limit.
 */
#include "Core/Playback/MediaEngine.h"

#include "Core/Utilities/WebAddress.h"

#include <cmath>

MediaItem::MediaItem(QString address, std::optional<HeaderFields> headers, QObject* parent)
    : QObject(parent)
    , m_address(std::move(address))
    , m_url(WebAddress::parse(m_address))
    , m_headers(std::move(headers))
{ }

double MediaItem::opensAt(double place, double length)
{
    // A place or length that is not a number fails these checks and opens at 0, as does a place of
    // 0 or less. Example: 59.9 in a 60-second item opens at 59.9, and 60 opens at 0.
    if (!std::isfinite(place) || !(place > 0) || !std::isfinite(length))
        return 0;
    return place < length ? place : 0.0;
}

void MediaItem::markReady(double duration)
{
    if (m_status != Status::unknown)
        return;
    m_duration = duration;
    m_status = Status::readyToPlay;
    m_wasReady = true;
    emit statusChanged();
}

void MediaItem::markFailed(std::optional<MediaError> error)
{
    if (m_status == Status::failed)
        return;
    m_error = std::move(error);
    m_status = Status::failed;
    emit statusChanged();
}

void MediaItem::setPlaybackBufferEmpty(bool empty)
{
    if (m_bufferEmpty == empty)
        return;
    m_bufferEmpty = empty;
    emit playbackBufferEmptyChanged(empty);
}

void MediaItem::appendErrorLogEvent(MediaErrorLogEvent event)
{
    m_errorLog.append(std::move(event));
}

void MediaItem::appendAccessLogEvent(MediaAccessLogEvent event)
{
    m_accessLog.append(std::move(event));
}

void MediaItem::appendLogMessage(MediaLogMessage message)
{
    // A stream that keeps failing writes without end; the first ones explain.
    if (m_logMessages.size() < kMaxLogMessages)
        m_logMessages.append(std::move(message));
}

void MediaItem::appendBlockedRequest(const QString& target)
{
    // Each hop of a looping playlist may be refused again: one is enough.
    if (!m_blockedRequests.contains(target) && m_blockedRequests.size() < kMaxLogMessages)
        m_blockedRequests.append(target);
}
