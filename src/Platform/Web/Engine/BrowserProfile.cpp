#include "BrowserProfile.h"

#include "Platform/Web/AdBlockInterceptor.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QVariant>
#include <QWebEngineScript>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

static_assert(BrowserProfile::kScriptWorld == QWebEngineScript::UserWorld);

namespace {

QString scriptText(const QString& name)
{
    QFile file(QStringLiteral(":/qt/qml/Pelimora/Web/scripts/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The page script %s is missing from the program", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// Random text for a secret of the page scripts.
QString randomToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

// The name of the events on which the stream detector's relay meets the
// message channel.
const QString& relayName()
{
    static const QString name = QStringLiteral("pelimora-") + randomToken();
    return name;
}

// The key of the page scripts' commands between frames, which only the
// message channels know.
const QString& commandKey()
{
    static const QString key = randomToken();
    return key;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The channel and the hand-off as one script, so that the channel's hook
// reaches the hand-off as an argument and never as a global.
QString channelSource()
{
    return QStringLiteral("(function () {\n'use strict';\nvar post = (\n")
        + scriptText(QStringLiteral("MessageChannel.js")) + QStringLiteral("\n)(")
        + quoted(BrowserProfile::messageKey()) + QStringLiteral(", ") + quoted(relayName()) + QStringLiteral(", ")
        + quoted(commandKey()) + QStringLiteral(");\n(\n") + scriptText(QStringLiteral("FullscreenHandoff.js"))
        + QStringLiteral("\n)(post);\n})();\n");
}

// The detector with its relay: the relay's hook reaches it as an argument.
QString detectorSource()
{
    return QStringLiteral("(function () {\n'use strict';\n(\n") + scriptText(QStringLiteral("StreamDetector.js"))
        + QStringLiteral("\n)((\n") + scriptText(QStringLiteral("DetectorRelay.js")) + QStringLiteral("\n)(")
        + quoted(relayName()) + QStringLiteral("));\n})();\n");
}

QWebEngineScript pageScript(const char* name, const QString& source, quint32 world)
{
    QWebEngineScript script;
    script.setName(QLatin1String(name));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    script.setRunsOnSubFrames(true);
    return script;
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

int BrowserProfile::scriptWorld() const
{
    return kScriptWorld;
}

QString BrowserProfile::messageKey()
{
    static const QString key = randomToken();
    return key;
}

void BrowserProfile::addPageScripts(QObject* view) const
{
    // The collection's own header is not public in this Qt version: it is
    // reached as the QObject it is.
    QObject* collection = view ? view->property("userScripts").value<QObject*>() : nullptr;
    // The hiding script of the ad-block list has the application's world;
    // the channel has one of its own.
    const QWebEngineScript scripts[] = {
        pageScript("pelimora-page-channel", channelSource(), kScriptWorld),
        pageScript("pelimora-stream-detector", detectorSource(), QWebEngineScript::MainWorld),
    };
    for (const QWebEngineScript& script : scripts) {
        if (!collection || !QMetaObject::invokeMethod(collection, "insert", Q_ARG(QWebEngineScript, script)))
            qWarning("The page scripts could not be installed");
    }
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

    // Each web view's requests go to that view's own list.
    profile->setUrlRequestInterceptor(router());
    return profile;
}
