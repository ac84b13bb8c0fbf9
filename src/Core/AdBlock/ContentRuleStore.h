#pragma once

#include "Core/AdBlock/ContentRuleList.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Compiled content-rule lists kept on disk by identifier, so that a later
// launch finds a list without compiling it again. Each stored list carries a
// digest of the rule text it was compiled from: a look-up with another text
// finds nothing, so an updated rule list is compiled anew. Safe to use from
// any thread; writes are atomic (a crash leaves the old list or the new one).
class ContentRuleStore {
public:
    enum class LookUpStatus { Found, NotFound, OtherText, Damaged };
    struct LookUp {
        LookUpStatus status = LookUpStatus::NotFound;
        std::shared_ptr<const ContentRuleList> list;  // set when Found
        QString error;  // what was wrong, when Damaged
    };

    explicit ContentRuleStore(QString folder);

    // The application's store, in its data folder; nullptr when the platform
    // offers no such folder.
    static std::shared_ptr<ContentRuleStore> defaultStore();

    QString folder() const { return m_folder; }
    // Where the list of `identifier` lives; empty for an identifier that is
    // not a plain name (letters, digits, '.', '-', '_', not starting with '.').
    QString filePath(const QString& identifier) const;

    // The list stored under `identifier` when it was compiled from `ruleText`.
    LookUp lookUp(const QString& identifier, const QByteArray& ruleText) const;
    struct Compiled {
        std::shared_ptr<const ContentRuleList> list;
        // Why the list could not be stored (a read-only folder, a file in its
        // place, a full disk); empty when it was. What was stored before is
        // then left as it was.
        QString storeError;
    };
    // Compiles `ruleText` and stores the result under `identifier`, replacing
    // what was there. Throws ContentRuleError for a malformed text or an
    // invalid identifier; a store that cannot be written still gives the list.
    Compiled compile(const QString& identifier, const QByteArray& ruleText) const;

    static QByteArray digestOf(const QByteArray& ruleText);

private:
    QString m_folder;
};
