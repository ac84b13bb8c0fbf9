#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testsupport {

// The demo data set that the run command serves.
inline QString demoDir()
{
    return QDir(QStringLiteral(PELIMORA_DEMO_DIR)).canonicalPath();
}

// The certificate and key of the content service's TLS listener.
inline QString localTlsCertificate()
{
    return QStringLiteral(PELIMORA_LOCAL_TLS_DIR "/cert.pem");
}
inline QString localTlsKey()
{
    return QStringLiteral(PELIMORA_LOCAL_TLS_DIR "/key.pem");
}

// What make-demo.sh does to site/ before the posters and the video: copies
// it to `out`, filling in the service's address and its TLS host:port.
inline bool buildDemoSite(const QString& out, const QString& base,
                          const QString& tlsHost = QStringLiteral("127.0.0.1:443"))
{
    const QString site = demoDir() + "/site";
    QDirIterator it(site, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        QString to = out + from.mid(site.size());
        QDir().mkpath(QFileInfo(to).path());
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = in.readAll();
        if (to.endsWith(".in")) {
            to.chop(3);
            bytes.replace("@BASE@", base.toUtf8());
            bytes.replace("@TLSHOST@", tlsHost.toUtf8());
        }
        QFile outFile(to);
        if (!outFile.open(QIODevice::WriteOnly) || outFile.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

}  // namespace testsupport
