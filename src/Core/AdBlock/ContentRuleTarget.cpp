/*
 * Keeps one process-wide hash from a view object to its ContentRuleTarget. of() reads it,
 * setTarget() inserts or erases an entry, and the hash never deletes a target.
 */
#include "Core/AdBlock/ContentRuleTarget.h"

#include <QHash>

namespace {
QHash<const QObject*, ContentRuleTarget*>& targets()
{
    static QHash<const QObject*, ContentRuleTarget*> map;
    return map;
}
}  // namespace

ContentRuleTarget* ContentRuleTarget::of(const QObject* view)
{
    // A null view returns null without touching the hash, and an unknown view gets QHash::value's
    // default null.
    return view ? targets().value(view) : nullptr;
}

void ContentRuleTarget::setTarget(const QObject* view, ContentRuleTarget* target)
{
    if (!view)
        return;
    if (target)
        targets().insert(view, target);
    else
        targets().remove(view);
}
