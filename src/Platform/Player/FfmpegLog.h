#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <mutex>

// ffmpeg's log is one per process, and mpv hands it to a single one of its
// cores. Instead, each line goes to the item whose requests wrote it: an
// item's requests carry its tag in the proxy address they go through (the
// address's path, which ffmpeg does not send), and a line that names no proxy
// belongs to the item whose request the same thread made last. Nothing of
// ffmpeg's reaches the terminal.
class FfmpegLog {
public:
    struct Line {
        quint64 tag = 0;
        QString prefix;  // "ffmpeg", or "ffmpeg/demuxer" for a demuxer's
        QString level;  // "warn", "error", "fatal"; "v" for a request opened
        QString text;
    };

    // Takes ffmpeg's log for this class. mpv takes it for a core that starts
    // while none of its cores holds it, and gives it to ffmpeg's printer when
    // that core ends: this runs after each start and each end of a core.
    static void install();
    // The log goes to this class now (a line sent through ffmpeg's log on
    // the calling thread reaches it). install() says so in the program's
    // log, once, when it does not.
    static bool isInstalled();

    // `wake` is called on ffmpeg's threads when lines arrive; it must not
    // block.
    explicit FfmpegLog(std::function<void()> wake);
    ~FfmpegLog();
    FfmpegLog(const FfmpegLog&) = delete;
    FfmpegLog& operator=(const FfmpegLog&) = delete;

    // A new tag for the next item; lines of the tags before are dropped.
    quint64 newTag();
    // The lines arrived so far, oldest first.
    QList<Line> take();

    // Called by the log hook, under the registry's lock.
    void append(Line line);

private:
    std::function<void()> m_wake;
    std::mutex m_mutex;
    QList<Line> m_lines;
};
