/*
 * Ties one web view to its own ad-block state: setView registers this object as the view's rule
 * target and adds its interceptor to the profile's router, release undoes both, and install and
 * removeAll update the interceptor's list and the view's hiding script together.
 */
#include "WebViewRules.h"

#include "BrowserProfile.h"
#include "Platform/Web/AdBlockInterceptor.h"

WebViewRules::WebViewRules(QObject* parent)
    : QObject(parent)
    , m_interceptor(new AdBlockInterceptor(this))
{ }

WebViewRules::~WebViewRules()
{
    release();
}

void WebViewRules::release()
{
    if (!m_view)
        return;
    // Another object may have become the view's target since; that registration is left alone.
    if (ContentRuleTarget::of(m_view) == this)
        ContentRuleTarget::setTarget(m_view, nullptr);
    if (AdBlockViewRouter* router = BrowserProfile::router())
        router->removeView(m_view);
}

void WebViewRules::setView(QObject* view)
{
    if (m_view == view)
        return;
    release();
    m_view = view;
    if (view) {
        ContentRuleTarget::setTarget(view, this);
        if (AdBlockViewRouter* router = BrowserProfile::router())
            router->addView(view, m_interceptor);
    }
    emit viewChanged();
}

void WebViewRules::install(std::shared_ptr<const ContentRuleList> list)
{
    if (!list)
        return;
    AdBlockHidingScript::install(m_view, *list);
    m_interceptor->setRuleList(std::move(list));
}

void WebViewRules::removeAll()
{
    m_interceptor->clear();
    AdBlockHidingScript::remove(m_view);
}
