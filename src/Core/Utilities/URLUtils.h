#pragma once

#include <QString>

// Decides whether text typed into the search field is a web address or bare
// domain, and completes it to an address the browser can load. Beside it:
// WebAddress (may an address be opened or requested) and UrlParts (splitting
// by RFC 3986, and shortening for log lines).
namespace URLUtils {

bool isUrlOrDomain(const QString& text);
QString ensureHttpsScheme(const QString& text);

}  // namespace URLUtils
