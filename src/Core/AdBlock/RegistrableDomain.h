#pragma once

#include <QString>
#include <QUrl>

namespace RegistrableDomain {

// The part of a host name that one owner registered ("news.example.co.uk"
// gives "example.co.uk"), from the public suffix list. An IP address, a
// single-label name such as "localhost" and a host that is itself a public
// suffix stand for themselves. Lower-case ASCII (punycode) in and out.
// Callable from any thread.
QString of(const QString& host);

// Whether a load of `request` made for the document `topDocument` crosses to
// another owner: their registrable domains differ. A request without a
// document (or a document without a host) counts as first party.
bool isThirdParty(const QUrl& request, const QUrl& topDocument);
// Loads the public suffix list and makes the process's first lookup now,
// which would otherwise fall on the first request: a list of rules calls it
// when built, off the thread that asks it.
void prepare();

// The same for hosts already taken out of their addresses (lower case).
bool isThirdParty(const QString& requestHost, const QString& documentHost);

}  // namespace RegistrableDomain
