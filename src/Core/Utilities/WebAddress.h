#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Addresses from the service, web pages or settings are opened, loaded or
// requested only when they are absolute http or https addresses with a host:
// anything else (file:, data:, javascript:, relative paths) could reach local
// files or run scripts. They are read as a browser reads them: a raw blank,
// '|', '^', braces or non-ASCII text is taken as written and percent-encoded
// on the way out, and an internationalised host name goes out in its ASCII
// form. And outside text goes into an HTTP header only when it cannot end the
// field or start another.
namespace WebAddress {

// `text` read tolerantly; an invalid QUrl when even that fails (a host with
// forbidden characters, a port that is no number).
QUrl parse(const QString& text);
bool isWebUrl(const QUrl& url);
// The address when `text` is a web address as above.
std::optional<QUrl> webUrl(const QString& text);
bool isWebAddress(const QString& text);
// A web address as it goes onto the wire: the text as written, byte for byte
// (percent escapes keep their case and are never decoded, so a signed address
// still matches its signature); only what cannot travel in a request line is
// percent-encoded (blanks, controls, non-ASCII, quotes, angle brackets and
// the like), an internationalised host goes in its ASCII form, the scheme in
// lower case, and the fragment (never sent by a browser) is left out. Empty
// when `text` is no web address.
QByteArray wireForm(const QString& text);

// An HTTP field name: one RFC 9110 token.
bool isHeaderToken(const QString& name);
// C0 controls (CR and LF among them) and DEL.
bool containsControlCharacter(const QString& value);

}  // namespace WebAddress
