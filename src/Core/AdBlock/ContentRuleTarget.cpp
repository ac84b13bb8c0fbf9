#include "Core/AdBlock/ContentRuleTarget.h"

namespace {
ContentRuleTarget* g_target = nullptr;
}

ContentRuleTarget* ContentRuleTarget::shared()
{
    return g_target;
}

void ContentRuleTarget::setShared(ContentRuleTarget* target)
{
    g_target = target;
}
