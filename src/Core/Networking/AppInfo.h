#pragma once

#include <QString>

// The context every content request and analytics event carries. Callable
// from any thread.
namespace AppInfo {

// The build number; "1" when the build has none.
QString appVersion();

// The user's country code: the one the content service reported, else the
// stored one, else the system region, else "US". As the service or the
// system gave it; never empty, at most 8 characters, no control character.
QString zone();

// Adopts the country code the content service reports for the user's
// address: kept in memory and stored for later launches, unchanged. An
// empty code, one over 8 characters or one with a control character is
// ignored.
void setIpLocation(const QString& code);

// Forgets the in-memory zone, as a new launch would.
void resetCachedZoneForTesting();

}  // namespace AppInfo
