#pragma once

#include "Core/Analytics/GA4Config.h"

#include <QString>
#include <QVariantMap>

#include <chrono>

// Usage events, sent to the GA4 Measurement Protocol collection endpoint.
// Fire and forget: nothing waits for an event, nothing retries it, and a
// failure only leaves a warning in the debug log.
namespace Analytics {

// Sends one event with the caller's parameters (texts, integers, truth
// values) over the common ones. Returns at once. Called on the main thread.
void log(const QString& name, const QVariantMap& params = {});

// The installation's pseudonymous id, created and stored on first use.
QString clientID();

namespace detail {
// Events sent and not yet answered.
int pendingRequests();
// The limit on one whole request (60 s); tests shorten it.
void setRequestTimeLimit(std::chrono::milliseconds limit);
// The text form of the caller's parameters in the "GA4 event" log line.
QString describe(const QVariantMap& params);
}  // namespace detail

}  // namespace Analytics
