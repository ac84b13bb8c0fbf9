#pragma once

#include "Core/Playback/SubtitleCueIndex.h"
#include "Core/Playback/SubtitleFetcher.h"
#include "Core/Playback/SubtitleParser.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// The active subtitle track of one player screen: its cues and the text to
// show at the current position. Used on the main thread.
class SubtitleRenderer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant activeLangCode READ activeLangCodeValue NOTIFY activeLangCodeChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY currentTextChanged)
public:
    explicit SubtitleRenderer(QObject* parent = nullptr);
    // `fetcher` downloads the tracks; the shared one when null.
    explicit SubtitleRenderer(SubtitleFetcher* fetcher, QObject* parent = nullptr);
    ~SubtitleRenderer() override;

    const std::optional<QString>& activeLangCode() const { return m_activeLangCode; }
    QString currentText() const { return m_currentText; }
    const QList<SubtitleCue>& cues() const { return m_cues.cues(); }

    // Makes `langCode` the active track and loads its file in the background.
    Q_INVOKABLE void load(const QString& subtitleUrl, const QString& langCode);
    // The same for a track whose fetch may reach as far as `reach` (the
    // report of the page that found it).
    void load(const QString& subtitleUrl, const QString& langCode, AddressScope::Scope reach);
    // Shows the text of the first cue (in start order) that covers `position`.
    Q_INVOKABLE void update(double position);
    // Subtitles off.
    Q_INVOKABLE void clear();

    // The end of the cue with the latest start of the file at `url`; nothing
    // when it cannot be fetched or holds no cue.
    static QCoro::Task<std::optional<double>> probeLastCueTime(QString url, SubtitleFetcher* fetcher = nullptr,
                                                               std::optional<AddressScope::Scope> reach = std::nullopt);

signals:
    void activeLangCodeChanged();
    void currentTextChanged();
    // A loaded track's cues were installed; the text shown changes only with
    // the next update().
    void cuesInstalled();

private:
    QVariant activeLangCodeValue() const;
    void setActiveLangCode(std::optional<QString> code);
    void setCurrentText(const QString& text);
    void cancelLoad();
    void startLoad(const QString& subtitleUrl, const QString& langCode, std::optional<AddressScope::Scope> reach);
    static QCoro::Task<> runLoad(QPointer<SubtitleRenderer> self, QPointer<SubtitleFetcher> fetcher, QString url,
                                 QString langCode, std::shared_ptr<SubtitleFetcher::Handle> handle,
                                 std::optional<AddressScope::Scope> reach);

    QPointer<SubtitleFetcher> m_fetcher;
    std::optional<QString> m_activeLangCode;
    QString m_currentText;
    SubtitleCueIndex m_cues;
    std::shared_ptr<SubtitleFetcher::Handle> m_loadTask;
};
