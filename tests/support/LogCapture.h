#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// Collects the application's system-log lines ("[Pelimora][L][CAT] message")
// while it exists. One at a time.
class LogCapture {
public:
    LogCapture()
    {
        instance() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    // Lines that start with `prefix`, such as "[Pelimora][E][NET]".
    QStringList linesStartingWith(const QString& prefix) const
    {
        QStringList out;
        for (const auto& l : lines())
            if (l.startsWith(prefix))
                out << l;
        return out;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

private:
    static LogCapture*& instance()
    {
        static LogCapture* current = nullptr;
        return current;
    }
    static void handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        LogCapture* self = instance();
        if (self && ctx.category && qstrcmp(ctx.category, "pelimora") == 0) {
            QMutexLocker lock(&self->m_mutex);
            self->m_lines << msg;
        } else if (self && self->m_previous) {
            self->m_previous(type, ctx, msg);
        }
    }

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

}  // namespace testsupport
