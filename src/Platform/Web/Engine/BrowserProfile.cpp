#include "BrowserProfile.h"

#include "Platform/Web/AdBlockInterceptor.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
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

// The three page scripts as one, so that the message channel's hook reaches
// the other two as an argument and never as a global of the page.
QString pageScriptsSource()
{
    return QStringLiteral("(function () {\n'use strict';\nvar deliver = (\n")
        + scriptText(QStringLiteral("MessageChannel.js")) + QStringLiteral("\n)();\n(\n")
        + scriptText(QStringLiteral("StreamDetector.js")) + QStringLiteral("\n)(deliver);\n(\n")
        + scriptText(QStringLiteral("FullscreenHandoff.js")) + QStringLiteral("\n)(deliver);\n})();\n");
}

}  // namespace

BrowserProfile::BrowserProfile(QObject* parent)
    : QObject(parent)
{ }

QQuickWebEngineProfile* BrowserProfile::profile() const
{
    static QQuickWebEngineProfile* shared = makeProfile();
    return shared;
}

AdBlockViewRouter* BrowserProfile::router()
{
    static QPointer<AdBlockViewRouter> shared = new AdBlockViewRouter(QCoreApplication::instance());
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

    // The collection's own header is not public in this Qt version: it is
    // reached as the QObject it is.
    QObject* collection = profile->property("userScripts").value<QObject*>();
    QWebEngineScript script;
    script.setName(QStringLiteral("pelimora-page-scripts"));
    script.setSourceCode(pageScriptsSource());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    const bool inserted
        = collection && QMetaObject::invokeMethod(collection, "insert", Q_ARG(QWebEngineScript, script));
    if (!inserted)
        qWarning("The page scripts could not be installed");
    // Each web view's requests go to that view's own list.
    profile->setUrlRequestInterceptor(router());
    return profile;
}
