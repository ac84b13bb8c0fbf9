#pragma once

#include <QString>

// Decides whether typed text is a web address or bare domain, and completes
// it to an address the browser can load.
namespace URLUtils {

bool isUrlOrDomain(const QString& text);
QString ensureHttpsScheme(const QString& text);

}  // namespace URLUtils
