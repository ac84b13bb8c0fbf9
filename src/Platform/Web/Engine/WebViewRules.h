#pragma once

#include "Core/AdBlock/ContentRuleTarget.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AdBlockInterceptor;

// The ad-block list of one web view: its requests through an interceptor of
// its own (reached through the profile's router), its frames through a
// hiding script in the view's own user scripts. Registered as the view's
// ContentRuleTarget, so the view's bridge installs and removes its list here
// and no other view is touched.
class WebViewRules : public QObject, public ContentRuleTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* view READ view WRITE setView NOTIFY viewChanged)
public:
    explicit WebViewRules(QObject* parent = nullptr);
    ~WebViewRules() override;

    QObject* view() const { return m_view; }
    void setView(QObject* view);

    void install(std::shared_ptr<const ContentRuleList> list) override;
    void removeAll() override;

signals:
    void viewChanged();

private:
    void release();

    QPointer<QObject> m_view;
    AdBlockInterceptor* m_interceptor;
};
