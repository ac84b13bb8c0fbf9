#pragma once

#include <QString>
#include <QUrl>

// Addresses from the service, web pages or settings are opened, loaded or
// requested only when they are absolute http or https addresses with a host:
// anything else (file:, qrc:, javascript:, relative paths) could reach local
// files or run scripts. And outside text goes into an HTTP header only when
// it cannot end the field or start another.
namespace WebAddress {

bool isWebUrl(const QUrl& url);
// Parses `text` strictly first.
bool isWebAddress(const QString& text);

// An HTTP field name: one RFC 9110 token.
bool isHeaderToken(const QString& name);
// C0 controls (CR and LF among them) and DEL.
bool containsControlCharacter(const QString& value);

}  // namespace WebAddress
