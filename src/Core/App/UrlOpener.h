#pragma once

#include <QUrl>

// Opens an address in the user's default browser. Only web addresses (http,
// https) with a host are handed on; anything else is refused here, whatever
// the implementation.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Returns whether the address was handed to the system.
    bool open(const QUrl& url);

    static bool isOpenable(const QUrl& url);

    // The application's opener, set once by the composition root; null in a
    // process without one (tests of core code).
    static UrlOpener* shared();
    static void setShared(UrlOpener* opener);

protected:
    virtual bool openChecked(const QUrl& url) = 0;
};
