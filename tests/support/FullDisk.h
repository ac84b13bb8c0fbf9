#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace testsupport {

// A folder on a small file system of its own, full once `fill()` was called:
// creating a file there works, writing a byte fails with "No space left on
// device". It is a
// tmpfs mounted in a mount namespace private to the calling thread and the
// threads it starts after, so nothing outside this test sees it, and it goes
// with the test's process.
// Needs the right to mount (root in a container); `error()` says why not.
class FullDisk {
public:
    FullDisk()
    {
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_error = QStringLiteral("no private mount namespace: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        const QByteArray where = QFile::encodeName(m_dir.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=256k,nr_inodes=64") != 0) {
            m_error = QStringLiteral("cannot mount: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
        // Threads started before stay in the old namespace and would write
        // past the full disk: let the shared pool's idle threads go, so the
        // ones it starts next come from this thread and see the mount.
        QThreadPool::globalInstance()->waitForDone();
    }
    // Takes every block that is left.
    void fill()
    {
        QFile filler(m_dir.filePath(QStringLiteral(".filler")));
        if (filler.open(QIODevice::WriteOnly)) {
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) { }
            while (filler.write("f", 1) == 1 && filler.flush()) { }
        }
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_error;
    bool m_mounted = false;
};

}  // namespace testsupport
