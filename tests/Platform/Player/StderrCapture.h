/*
 * Redirects the process's standard error descriptor into a temporary file from construction until
 * lines() or destruction, then puts the original back.
 */
#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

// Whatever the process writes to its standard error while this lives.
class StderrCapture {
public:
    StderrCapture()
    {
        EXPECT_TRUE(m_file.open());
        // Flushing first sends text still buffered in stdio to the old target, not the file.
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }

    QStringList lines()
    {
        restore();
        QFile file(m_file.fileName());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    void restore()
    {
        // A negative m_saved means the descriptor is already restored, so lines() followed by the
        // destructor restores once.
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};
