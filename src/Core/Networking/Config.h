#pragma once

#include <QString>

// Deployment values: built in by CMake, each overridable at run time by the
// environment variable of the same name (tests and the demo point them at
// 127.0.0.1). Read them only through here.
namespace Config {

// Maker site root ending in "/": API base, policy documents, rate page.
QString apiBase();
// Scheme and host of the analytics collection service.
QString ga4Endpoint();
QString ga4MeasurementId();
// Secret: never log it.
QString ga4ApiSecret();
QString updateFeed();
QString worldCupUrl();

QString shortVersion();
QString buildNumber();

}  // namespace Config
