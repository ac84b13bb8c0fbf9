#pragma once

#include "Core/Playback/MediaEngine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

// A media engine that only records what it was asked to do; the test decides
// when items become ready, fail, stall or end.
class FakeMediaEngine final : public MediaEngine {
public:
    struct Seek {
        double seconds;
        SeekTolerance tolerance;
    };

    MediaItem* createItem(const QString& address, const std::optional<HeaderFields>& headers) override
    {
        auto* item = new MediaItem(address, headers, this);
        // As the real engine, it gives up a place the item turns out not to
        // hold before the item's readiness is seen: playback goes to the
        // start.
        connect(item, &MediaItem::statusChanged, this, [this, item] {
            if (item->status() != MediaItem::Status::readyToPlay || !(item->startPosition() > 0)
                || MediaItem::opensAt(item->startPosition(), item->duration()) > 0)
                return;
            item->setStartPosition(0);
            seeks.append({0, SeekTolerance::exact});
        });
        created.append(item);
        calls.append(QStringLiteral("createItem"));
        return item;
    }
    void replaceCurrentItem(MediaItem* item) override
    {
        current = item;
        calls.append(QStringLiteral("replace"));
        // An item asked to open at a place goes there as it loads, exactly:
        // recorded with the seeks, as where playback goes.
        if (item && item->startPosition() > 0)
            seeks.append({item->startPosition(), SeekTolerance::exact});
    }
    MediaItem* currentItem() const override { return current; }
    void play() override
    {
        playing = true;
        rate = 1.0f;  // starting alone plays at normal speed
        calls.append(QStringLiteral("play"));
    }
    void pause() override
    {
        playing = false;
        calls.append(QStringLiteral("pause"));
    }
    void setRate(float r) override
    {
        rate = r;
        calls.append(QStringLiteral("rate"));
    }
    void seek(double seconds, SeekTolerance tolerance) override { seeks.append({seconds, tolerance}); }
    double currentTime() const override { return time; }

    void finishItem(MediaItem* item) { emit itemPlayedToEnd(item); }
    // The media layer paused (at an item's end) or played by itself.
    void reportPaused(bool paused) { emit pausedChanged(paused); }

    QList<MediaItem*> created;
    MediaItem* current = nullptr;
    QStringList calls;
    QList<Seek> seeks;
    bool playing = false;
    float rate = 0.0f;
    double time = std::numeric_limits<double>::quiet_NaN();
};
