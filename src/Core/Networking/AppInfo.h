#pragma once

#include <QString>

// The context every content request and analytics event carries. Callable
// from any thread.
namespace AppInfo {

// The build number; "1" when the build has none.
QString appVersion();

// The user's country code: the one the content service reported, else the
// stored one, else the system region, else "US". Always two upper-case
// letters, since it goes into request headers.
QString zone();

// Adopts the country code the content service reports for the user's
// address: kept in memory and stored for later launches. Only a two-letter
// code is taken (upper-cased); anything else is ignored.
void setIpLocation(const QString& code);

// Forgets the in-memory zone, as a new launch would.
void resetCachedZoneForTesting();

}  // namespace AppInfo
