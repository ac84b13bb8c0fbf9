/*
 * Public face of the local test server: a QObject that owns a server thread and a worker living on
 * it, plus a state object both sides share through a shared pointer. Routes are checked and
 * normalised here, whether added directly or read from a JSON file, before they are handed to the
 * shared state; recorded requests are read back from the same state. start() creates the thread
 * and worker and binds synchronously, stop() shuts the worker down on its own thread and joins it,
 * and a mutex serialises these lifecycle calls. Recorded requests reach callers through a signal
 * that the shared state's callback fires.
 */
#include "ContentService/LocalContentService.h"

#include "ContentService/HttpSupport.h"
#include "ContentService/ServerWorker.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

using ContentService::RecordedRequest;
using ContentService::Route;

namespace ContentService {

QByteArray RecordedRequest::header(const QByteArray& name) const
{
    // Repeated fields are joined in arrival order, so "Accept: a" then "Accept: b" gives "a, b";
    // an absent field and a present empty one both return empty, and hasHeader tells them apart.
    QByteArray joined;
    bool found = false;
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            if (found)
                joined += ", ";
            joined += h.second;
            found = true;
        }
    }
    return joined;
}

bool RecordedRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace ContentService

namespace {

QString normalisedPath(const QString& path)
{
    // A leading slash is added so "a/b" and "/a/b" compare equal; an empty path stays empty so
    // prepareRoute can refuse it, and "*" is left as it is.
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path == QLatin1String("*"))
        return path;
    return QLatin1Char('/') + path;
}

// Checks a route and brings its path into the form requests are matched with.
bool prepareRoute(Route& route, QString* error)
{
    // The path is normalised before the checks, so error messages and the stored route show the
    // form that requests are matched against.
    route.path = normalisedPath(route.path);
    if (route.path.isEmpty()) {
        *error = QStringLiteral("path is empty");
        return false;
    }
    if (route.path.contains(QLatin1Char('?')) || route.path.contains(QLatin1Char('#'))) {
        *error = QStringLiteral("path \"%1\" holds a query or fragment; routes match paths only").arg(route.path);
        return false;
    }
    if (route.status < 200 || route.status > 599) {
        *error = QStringLiteral("status %1 is outside 200..599").arg(route.status);
        return false;
    }
    if (route.delayMs < 0) {
        *error = QStringLiteral("delayMs is negative");
        return false;
    }
    // Header fields go into responses as given, so each is checked here; a CR or LF in a value
    // would split the header block.
    for (const auto& [name, value] : route.headers) {
        if (!ContentService::isValidHeaderName(name) || !ContentService::isValidHeaderValue(value)) {
            *error = QStringLiteral("header \"%1\" is not a valid field").arg(QString::fromLatin1(name));
            return false;
        }
    }
    return true;
}

bool hasHeader(const ContentService::HeaderList& headers, const QByteArray& name)
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool parseRouteObject(const QJsonObject& object, const QString& root, Route& route, QString* error)
{
    static const QStringList known = {
        QStringLiteral("method"),     QStringLiteral("path"),         QStringLiteral("prefix"),
        QStringLiteral("status"),     QStringLiteral("headers"),      QStringLiteral("body"),
        QStringLiteral("bodyFile"),   QStringLiteral("delayMs"),      QStringLiteral("times"),
        QStringLiteral("brokenBody"), QStringLiteral("unlessHeader"), QStringLiteral("bodyHas"),
    };
    // Unknown keys are rejected first, so a misspelt option fails with an error instead of quietly
    // keeping its default.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key())) {
            *error = QStringLiteral("unknown key \"%1\"").arg(it.key());
            return false;
        }
    }
    const auto wrongType = [error](const char* key, const char* type) {
        *error = QStringLiteral("\"%1\" must be %2").arg(QLatin1String(key), QLatin1String(type));
        return false;
    };
    // Accepts only JSON numbers with no fractional part: 250 passes, while 2.5 and "250" do not.
    const auto integer = [](const QJsonValue& v, int& out) {
        const double d = v.toDouble();
        if (!v.isDouble() || d != static_cast<double>(static_cast<int>(d)))
            return false;
        out = static_cast<int>(d);
        return true;
    };

    // path is the one required key; every other key keeps the Route default when absent.
    if (!object.value(QStringLiteral("path")).isString())
        return wrongType("path", "a string");
    route.path = object.value(QStringLiteral("path")).toString();
    if (object.contains(QStringLiteral("method"))) {
        if (!object.value(QStringLiteral("method")).isString())
            return wrongType("method", "a string");
        route.method = object.value(QStringLiteral("method")).toString();
    }
    if (object.contains(QStringLiteral("prefix"))) {
        if (!object.value(QStringLiteral("prefix")).isBool())
            return wrongType("prefix", "true or false");
        route.prefix = object.value(QStringLiteral("prefix")).toBool();
    }
    if (object.contains(QStringLiteral("status")) && !integer(object.value(QStringLiteral("status")), route.status))
        return wrongType("status", "a whole number");
    if (object.contains(QStringLiteral("delayMs")) && !integer(object.value(QStringLiteral("delayMs")), route.delayMs))
        return wrongType("delayMs", "a whole number");
    if (object.contains(QStringLiteral("times")) && !integer(object.value(QStringLiteral("times")), route.times))
        return wrongType("times", "a whole number");

    // Headers are read before the body, so the Content-Type added for JSON or file bodies fills in
    // only when the route named none.
    if (object.contains(QStringLiteral("headers"))) {
        const QJsonValue headers = object.value(QStringLiteral("headers"));
        if (headers.isObject()) {
            const QJsonObject h = headers.toObject();
            for (auto it = h.begin(); it != h.end(); ++it) {
                if (!it.value().isString())
                    return wrongType("headers", "an object of strings");
                route.headers.append({it.key().toUtf8(), it.value().toString().toUtf8()});
            }
        } else if (headers.isArray()) {
            // A list of [name, value] pairs allows repeated fields.
            for (const QJsonValue& pair : headers.toArray()) {
                // An element that is not an array converts to an empty array here and so fails the
                // size check.
                const QJsonArray a = pair.toArray();
                if (a.size() != 2 || !a[0].isString() || !a[1].isString())
                    return wrongType("headers", "a list of [name, value] pairs");
                route.headers.append({a[0].toString().toUtf8(), a[1].toString().toUtf8()});
            }
        } else {
            return wrongType("headers", "an object");
        }
    }

    if (object.contains(QStringLiteral("unlessHeader"))) {
        const QJsonValue name = object.value(QStringLiteral("unlessHeader"));
        if (!name.isString() || name.toString().isEmpty())
            return wrongType("unlessHeader", "a header name");
        route.unlessHeader = name.toString().toLatin1();
    }
    if (object.contains(QStringLiteral("bodyHas"))) {
        const QJsonValue members = object.value(QStringLiteral("bodyHas"));
        if (!members.isObject() || members.toObject().isEmpty())
            return wrongType("bodyHas", "an object of members");
        route.bodyHas = members.toObject();
    }
    if (object.contains(QStringLiteral("brokenBody"))) {
        // A value that is not a string converts to an empty string and falls through to the error
        // branch.
        const QString mode = object.value(QStringLiteral("brokenBody")).toString();
        if (mode == QLatin1String("none"))
            route.brokenBody = Route::BrokenBody::None;
        else if (mode == QLatin1String("truncateAfterHeaders"))
            route.brokenBody = Route::BrokenBody::TruncateAfterHeaders;
        else if (mode == QLatin1String("neverAnswer"))
            route.brokenBody = Route::BrokenBody::NeverAnswer;
        else if (mode == QLatin1String("closeWithoutReply"))
            route.brokenBody = Route::BrokenBody::CloseWithoutReply;
        else if (mode == QLatin1String("badStatusLine"))
            route.brokenBody = Route::BrokenBody::BadStatusLine;
        else if (mode == QLatin1String("trickle"))
            route.brokenBody = Route::BrokenBody::Trickle;
        else
            return wrongType("brokenBody",
                             "one of none, truncateAfterHeaders, neverAnswer, closeWithoutReply, "
                             "badStatusLine, trickle");
    }

    const bool hasBody = object.contains(QStringLiteral("body"));
    const bool hasBodyFile = object.contains(QStringLiteral("bodyFile"));
    // The two body sources exclude each other; with neither, the body stays empty.
    if (hasBody && hasBodyFile) {
        *error = QStringLiteral("give either \"body\" or \"bodyFile\"");
        return false;
    }
    if (hasBody) {
        const QJsonValue body = object.value(QStringLiteral("body"));
        if (body.isString()) {
            route.body = body.toString().toUtf8();
        } else if (body.isObject() || body.isArray()) {
            // Object and array bodies are sent as compact JSON text, so {"a": 1} becomes {"a":1}.
            route.body = body.isObject() ? QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact)
                                         : QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
            if (!hasHeader(route.headers, "Content-Type"))
                route.headers.emplaceBack(QByteArray("Content-Type"), "application/json");
        } else {
            return wrongType("body", "a string, an object or a list");
        }
    }
    if (hasBodyFile) {
        if (!object.value(QStringLiteral("bodyFile")).isString())
            return wrongType("bodyFile", "a string");
        const QString name = object.value(QStringLiteral("bodyFile")).toString();
        // bodyFile resolves against the root as it stands at load time and is read once, so later
        // edits to that file do not change the route; its Content-Type comes from the file suffix.
        const auto target = ContentService::resolveUnderRoot(root, name);
        QFile file(target.filePath);
        if (target.kind != ContentService::FileTarget::Kind::File || !file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("bodyFile \"%1\" is not a readable file under the root").arg(name);
            return false;
        }
        route.body = file.readAll();
        if (!hasHeader(route.headers, "Content-Type"))
            route.headers.emplaceBack(QByteArray("Content-Type"), ContentService::mimeTypeForFile(target.filePath));
    }
    // These final checks are shared with addRoute, and they also add the leading slash to the
    // path.
    return prepareRoute(route, error);
}

}  // namespace

LocalContentService::LocalContentService(QObject* parent)
    : QObject(parent)
    , m_state(std::make_shared<ContentService::ServiceState>())
{
    // Registering the type lets RecordedRequest travel through queued connections, which
    // requestRecorded needs because it is emitted on the server thread.
    qRegisterMetaType<ContentService::RecordedRequest>();
    // The shared state calls this for each recorded request; it only forwards the request to the
    // signal.
    m_state->onRecorded = [this](const RecordedRequest& request) { emit requestRecorded(request); };
}

LocalContentService::~LocalContentService()
{
    // Stopping here joins the server thread and deletes the worker before this object's members go
    // away.
    stop();
}

bool LocalContentService::start(quint16 port, const QHostAddress& address)
{
    QMutexLocker lock(&m_lifecycle);
    // A second start while running is refused; the existing worker is left in place.
    if (m_worker)
        return false;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("LocalContentService"));
    // The worker is built on the calling thread and moved to the server thread before any call is
    // queued to it.
    m_worker = new ContentService::ServerWorker(m_state);
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
    quint16 bound = 0;
    // BlockingQueuedConnection runs listen on the server thread and waits for it to finish, which
    // is why bound may be captured by reference.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, port, address, &bound] { bound = worker->listen(port, address); },
        Qt::BlockingQueuedConnection);
    // Zero means the bind failed; the thread is joined before the worker is deleted, so nothing is
    // still running on it.
    if (bound == 0) {
        m_thread->quit();
        m_thread->wait();
        delete m_worker;
        m_worker = nullptr;
        m_thread.reset();
        return false;
    }
    m_host = address.toString();
    // The port is stored last, so port() and isListening() report a listening server only after
    // the bind has succeeded.
    m_port.store(bound);
    return true;
}

void LocalContentService::stop()
{
    QMutexLocker lock(&m_lifecycle);
    if (!m_worker)
        return;
    // Blocking on a call queued to this thread, or waiting for the thread to end, would deadlock,
    // so a call made on the server thread does nothing.
    if (QThread::currentThread() == m_thread.get()) {
        // The server thread cannot wait for itself.
        qWarning("LocalContentService::stop() called from the server thread; ignored");
        return;
    }
    // Shutdown runs on the worker's own thread and completes before that thread is asked to quit.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    m_worker = nullptr;
    m_thread.reset();
    // The ports are reset last, so isListening() turns false only after the worker is gone.
    m_port.store(0);
    m_tlsPort.store(0);
}

bool LocalContentService::startTls(const QString& certificateFile, const QString& keyFile, quint16 port)
{
    QMutexLocker lock(&m_lifecycle);
    // TLS needs a running worker and can be switched on once per start; stop() resets the TLS
    // port, and the next start allows it again.
    if (!m_worker || m_tlsPort.load() != 0)
        return false;
    quint16 bound = 0;
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, port, certificateFile, keyFile, &bound] {
            bound = worker->listenTls(port, certificateFile, keyFile);
        },
        Qt::BlockingQueuedConnection);
    m_tlsPort.store(bound);
    return bound != 0;
}

quint16 LocalContentService::tlsPort() const
{
    return m_tlsPort.load();
}

QUrl LocalContentService::tlsBaseUrl() const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(tlsPort()));
}

bool LocalContentService::isListening() const
{
    return m_port.load() != 0;
}

quint16 LocalContentService::port() const
{
    return m_port.load();
}

QUrl LocalContentService::baseUrl() const
{
    return QUrl(QStringLiteral("http://%1:%2/").arg(m_host).arg(port()));
}

QUrl LocalContentService::url(const QString& path) const
{
    QString relative = path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return baseUrl().resolved(QUrl(relative));
}

void LocalContentService::setRoot(const QString& directory)
{
    m_state->setRoot(directory);
}

QString LocalContentService::root() const
{
    return m_state->root();
}

bool LocalContentService::addRoute(const Route& route)
{
    // Works on a copy, so a refused route leaves the caller's object and the route table
    // unchanged.
    Route prepared = route;
    QString error;
    if (!prepareRoute(prepared, &error)) {
        qWarning("LocalContentService: route refused: %s", qPrintable(error));
        return false;
    }
    m_state->addRoute(prepared);
    return true;
}

bool LocalContentService::addJson(const QString& path, const QByteArray& json, int status)
{
    Route route;
    route.path = path;
    route.status = status;
    route.headers.emplaceBack(QByteArray("Content-Type"), "application/json");
    route.body = json;
    return addRoute(route);
}

void LocalContentService::clearRoutes()
{
    m_state->clearRoutes();
}

bool LocalContentService::loadRoutesFile(const QString& fileName, QString* error)
{
    QString message;
    const auto failed = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString()));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failed(
            QStringLiteral("%1: %2 at offset %3").arg(fileName, parseError.errorString()).arg(parseError.offset));
    QJsonArray list;
    // The file may hold a bare list, or an object whose "routes" member is a list.
    if (document.isArray())
        list = document.array();
    else if (document.isObject() && document.object().value(QStringLiteral("routes")).isArray())
        list = document.object().value(QStringLiteral("routes")).toArray();
    else
        return failed(QStringLiteral("%1: expected a list of routes").arg(fileName));

    // The root is read once, so every bodyFile in this file resolves against the same directory.
    const QString rootDir = root();
    QList<Route> routes;
    // Every entry is parsed before any is added, so one bad entry leaves the existing routes
    // untouched; the index in the message counts from 0.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list[i].isObject())
            return failed(QStringLiteral("%1: route %2 is not an object").arg(fileName).arg(i));
        Route route;
        if (!parseRouteObject(list[i].toObject(), rootDir, route, &message))
            return failed(QStringLiteral("%1: route %2: %3").arg(fileName).arg(i).arg(message));
        routes.append(route);
    }
    m_state->addRoutes(routes);
    return true;
}

QList<RecordedRequest> LocalContentService::requests() const
{
    return m_state->requests();
}

QList<RecordedRequest> LocalContentService::requestsTo(const QString& path) const
{
    // The argument is normalised like a route path and compared exactly with the decoded path, so
    // "a" finds requests to /a whatever their query, but not requests to /a/b.
    const QString wanted = normalisedPath(path);
    QList<RecordedRequest> out;
    for (const RecordedRequest& request : m_state->requests()) {
        if (request.path == wanted)
            out.append(request);
    }
    return out;
}

void LocalContentService::clearRequests()
{
    m_state->clearRequests();
}

qint64 LocalContentService::generatedBytesSent() const
{
    return m_state->generatedBytesSent();
}

bool LocalContentService::isConnectionOpen(quint64 connectionId) const
{
    return m_state->isConnectionOpen(connectionId);
}

bool LocalContentService::waitForRequests(int count, int timeoutMs)
{
    if (m_state->requestCount() >= count)
        return true;
    // A nested event loop keeps the calling thread handling its own events while it waits.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // With the loop as context object, the slot runs queued on the waiting thread even though the
    // signal fires on the server thread; each delivery checks the count again.
    connect(
        this, &LocalContentService::requestRecorded, &loop,
        [this, count, &loop] {
            if (m_state->requestCount() >= count)
                loop.quit();
        },
        Qt::QueuedConnection);
    // A request recorded between the first check and the connection above
    // would otherwise be missed.
    if (m_state->requestCount() >= count)
        return true;
    timeout.start(timeoutMs);
    loop.exec();
    // The count is checked again instead of relying on why the loop ended, so a timeout that races
    // the last request still reports true.
    return m_state->requestCount() >= count;
}
