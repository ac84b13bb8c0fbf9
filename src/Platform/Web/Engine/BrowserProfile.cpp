#include "BrowserProfile.h"

#include "Core/AdBlock/ContentRuleTarget.h"
#include "Platform/Web/AdBlockInterceptor.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QVariant>
#include <QWebEngineScript>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

namespace {

QString scriptText(const QString& name)
{
    QFile file(QStringLiteral(":/qt/qml/Pelimora/Web/scripts/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The page script %s is missing from the program", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// The ad-block list in effect on the profile: its requests through the
// interceptor, its frames through the hiding script. A child of the profile,
// so it goes with it and is no longer the target then.
class ProfileRules final : public QObject, public ContentRuleTarget {
public:
    explicit ProfileRules(QQuickWebEngineProfile* profile)
        : QObject(profile)
        , m_profile(profile)
        , m_interceptor(new AdBlockInterceptor(this))
    {
        profile->setUrlRequestInterceptor(m_interceptor);
        ContentRuleTarget::setShared(this);
    }
    ~ProfileRules() override
    {
        if (ContentRuleTarget::shared() == this)
            ContentRuleTarget::setShared(nullptr);
    }

    void install(std::shared_ptr<const ContentRuleList> list) override
    {
        if (!list)
            return;
        AdBlockHidingScript::install(m_profile, *list);
        m_interceptor->setRuleList(std::move(list));
    }
    void removeAll() override
    {
        m_interceptor->clear();
        AdBlockHidingScript::remove(m_profile);
    }

private:
    QQuickWebEngineProfile* m_profile;
    AdBlockInterceptor* m_interceptor;
};

}  // namespace

BrowserProfile::BrowserProfile(QObject* parent)
    : QObject(parent)
{ }

QQuickWebEngineProfile* BrowserProfile::profile() const
{
    static QQuickWebEngineProfile* shared = makeProfile();
    return shared;
}

QQuickWebEngineProfile* BrowserProfile::makeProfile()
{
    // Lives as long as the application: web views of later screens share it.
    auto* profile = new QQuickWebEngineProfile(QCoreApplication::instance());
    profile->setStorageName(QString::fromLatin1(kStorageName));
    profile->setOffTheRecord(false);
    profile->setPersistentStoragePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                      + QStringLiteral("/web"));
    profile->setCachePath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/web"));
    profile->setHttpUserAgent(profile->httpUserAgent() + QLatin1Char(' ') + QString::fromLatin1(kUserAgentSuffix));

    const QStringList scripts = {QStringLiteral("MessageChannel.js"), QStringLiteral("StreamDetector.js"),
                                 QStringLiteral("FullscreenHandoff.js")};
    // The collection's own header is not public in this Qt version: it is
    // reached as the QObject it is.
    QObject* collection = profile->property("userScripts").value<QObject*>();
    for (const QString& name : scripts) {
        QWebEngineScript script;
        script.setName(name);
        script.setSourceCode(scriptText(name));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(true);
        const bool inserted
            = collection && QMetaObject::invokeMethod(collection, "insert", Q_ARG(QWebEngineScript, script));
        if (!inserted)
            qWarning("The page script %s could not be installed", qPrintable(name));
    }
    new ProfileRules(profile);
    return profile;
}
