#pragma once

#include <QList>
#include <QObject>

class QSocketNotifier;

// Ends the event loop the ordinary way (QCoreApplication::quit, so that
// aboutToQuit runs and what is open is saved) when the process is asked to
// end by a signal: SIGTERM when the desktop logs out, SIGINT, SIGHUP. The
// handler only writes a byte to a socket pair; the quit happens on the
// thread of the event loop. One instance at a time; the previous handlers
// come back when it goes.
class QuitOnSignal : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignal(const QList<int>& which, QObject* parent = nullptr);
    ~QuitOnSignal() override;

    bool isInstalled() const { return m_notifier != nullptr; }
    // The signal that arrived last; 0 before any.
    int lastSignal() const { return m_lastSignal; }

    static QList<int> defaultSignals();

signals:
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
    QList<int> m_signals;
    int m_lastSignal = 0;
};
