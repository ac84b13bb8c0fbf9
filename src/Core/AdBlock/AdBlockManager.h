#pragma once

#include "Core/AdBlock/ContentRuleList.h"
#include "Core/AdBlock/ContentRuleStore.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The browser's advertising rule list: builds its text, compiles it once into
// the rule store under a fixed identifier and keeps the compiled list for the
// rest of the process. Used on the main thread only.
class AdBlockManager {
public:
    static constexpr auto kIdentifier = "pelimora-adblock-v1";
    // The number of advertising hosts, as the compile message states it.
    static constexpr int kBlockedHostCount = 50;

    using StoreProvider = std::function<std::shared_ptr<ContentRuleStore>()>;

    // The one instance, on the application's default store.
    static AdBlockManager& shared();
    // An instance on another store (nullptr from the provider: no store).
    explicit AdBlockManager(StoreProvider store);

    // The compiled list, or nullptr when none can be had. Serves the cache,
    // else the stored list compiled from the current text, else compiles.
    QCoro::Task<std::shared_ptr<const ContentRuleList>> ruleList();

    // The cached list (nullptr until a call of ruleList() got one).
    std::shared_ptr<const ContentRuleList> cachedRuleList() const { return m_cachedRuleList; }

    // The rule text: one third-party blocking rule per host pattern, then one
    // element-hiding rule with the cosmetic selectors.
    static QString blockRulesJSON();
    // The 50 host patterns, in order (regular expressions, dots escaped).
    static const QStringList& hostPatterns();
    // The cosmetic selectors joined with ", ".
    static const QString& cosmeticSelectors();

private:
    // Both copy what they use before their first suspension.
    QCoro::Task<std::shared_ptr<const ContentRuleList>> lookUp(std::shared_ptr<ContentRuleStore> store,
                                                               const QByteArray& text);
    QCoro::Task<std::shared_ptr<const ContentRuleList>> compile(std::shared_ptr<ContentRuleStore> store,
                                                                const QByteArray& text);

    StoreProvider m_store;
    std::shared_ptr<const ContentRuleList> m_cachedRuleList;
};
