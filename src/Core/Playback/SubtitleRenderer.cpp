/*
 * Keeps the text of the active track in step with playback. startLoad cancels any running load,
 * clears the old cues and text, and starts runLoad with a fresh handle that it also keeps in
 * m_loadTask. runLoad downloads the file, then decodes and parses it on a worker thread. It
 * installs the cues only if that handle is still the current one and the language is unchanged.
 * update looks up the cue at each position, clear turns subtitles off, and probeLastCueTime only
 * fetches a file to read its last cue's end, touching no renderer state.
 */
#include "Core/Playback/SubtitleRenderer.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Utilities/TextUtils.h"
#include "Core/Utilities/UrlParts.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

SubtitleRenderer::SubtitleRenderer(QObject* parent)
    : SubtitleRenderer(nullptr, parent)
{ }

SubtitleRenderer::SubtitleRenderer(SubtitleFetcher* fetcher, QObject* parent)
    : QObject(parent)
    , m_fetcher(fetcher)
{ }

SubtitleRenderer::~SubtitleRenderer() = default;

QVariant SubtitleRenderer::activeLangCodeValue() const
{
    return m_activeLangCode ? QVariant(*m_activeLangCode) : QVariant();
}

void SubtitleRenderer::setActiveLangCode(std::optional<QString> code)
{
    // An equal code emits nothing, so reloading the same language does not signal a change.
    if (m_activeLangCode == code)
        return;
    m_activeLangCode = std::move(code);
    emit activeLangCodeChanged();
}

void SubtitleRenderer::setCurrentText(const QString& text)
{
    if (m_currentText == text)
        return;
    m_currentText = text;
    emit currentTextChanged();
}

void SubtitleRenderer::cancelLoad()
{
    if (m_loadTask)
        m_loadTask->cancel();
}

void SubtitleRenderer::load(const QString& subtitleUrl, const QString& langCode)
{
    startLoad(subtitleUrl, langCode, std::nullopt);
}

void SubtitleRenderer::load(const QString& subtitleUrl, const QString& langCode, AddressScope::Scope reach)
{
    startLoad(subtitleUrl, langCode, reach);
}

void SubtitleRenderer::startLoad(const QString& subtitleUrl, const QString& langCode,
                                 std::optional<AddressScope::Scope> reach)
{
    // Cancelling marks the earlier handle, so its runLoad drops its result even if the download or
    // parse finishes after this call.
    cancelLoad();
    setActiveLangCode(langCode);
    setCurrentText({});
    m_cues = {};
    // A new handle for each load: runLoad compares it with m_loadTask before installing, so only
    // the latest load can land.
    m_loadTask = std::make_shared<SubtitleFetcher::Handle>();
    // Off the main thread with no fetcher of its own, shared() gives null, and runLoad then
    // returns at once with nothing loaded.
    runLoad(this, m_fetcher ? m_fetcher.data() : SubtitleFetcher::shared(), subtitleUrl, langCode, m_loadTask, reach);
}

namespace {

struct ParsedTrack {
    QList<SubtitleCue> cues;
    QString text;
};

ParsedTrack decodeAndParse(const QByteArray& body)
{
    ParsedTrack out;
    out.text = SubtitleParser::decodeText(body);
    out.cues = SubtitleParser::parseSRT(out.text);
    return out;
}

}  // namespace

QCoro::Task<> SubtitleRenderer::runLoad(QPointer<SubtitleRenderer> self, QPointer<SubtitleFetcher> fetcher, QString url,
                                        QString langCode, std::shared_ptr<SubtitleFetcher::Handle> handle,
                                        std::optional<AddressScope::Scope> reach)
{
    if (!fetcher)
        co_return;
    auto download = fetcher->fetch(url, handle, reach);
    std::optional<QByteArray> body = co_await std::move(download);
    // A failed or cancelled download leaves the cues empty, as startLoad set them.
    if (!body || handle->isCancelled())
        co_return;

    // Decoding and parsing a long file stays off the main thread, and so do
    // the log lines about it.
    QFuture<SubtitleCueIndex> parsing = QtConcurrent::run([bytes = std::move(*body), url]() {
        ParsedTrack track = decodeAndParse(bytes);
        dlog(LogCategory::subtitle,
             QStringLiteral("字幕加载: ") + UrlParts::redactWebAddress(url) + QStringLiteral(" → ")
                 + QString::number(track.cues.size()) + QStringLiteral(" 条"),
             LogLevel::info);
        if (track.cues.isEmpty())
            dlog(LogCategory::subtitle,
                 QStringLiteral("  字幕解析为空（格式可能不支持，前80字符: ")
                     + TextUtils::leadingCharacters(track.text, 80) + QStringLiteral(")"),
                 LogLevel::warn);
        return SubtitleCueIndex(std::move(track.cues));
    });
    // The renderer may be destroyed during this wait, which is why self is a QPointer checked
    // below.
    SubtitleCueIndex cues = co_await parsing;

    // A load cancelled meanwhile is dropped even when the track key is the
    // same: the next episode reloads the same language.
    if (!self || handle->isCancelled() || self->m_loadTask != handle || self->m_activeLangCode != langCode)
        co_return;
    self->m_cues = std::move(cues);
    emit self->cuesInstalled();
}

void SubtitleRenderer::update(double position)
{
    // With no active track, or before cues arrive (or after a load failed), nothing is shown.
    if (!m_activeLangCode || m_cues.isEmpty()) {
        setCurrentText({});
        return;
    }
    // cueAt returns null between cues, which clears the text.
    const SubtitleCue* cue = m_cues.cueAt(position);
    setCurrentText(cue ? cue->text : QString());
}

void SubtitleRenderer::clear()
{
    // Cancelling first keeps a load still in flight from installing cues after subtitles are
    // turned off.
    cancelLoad();
    setActiveLangCode(std::nullopt);
    setCurrentText({});
    m_cues = {};
}

QCoro::Task<std::optional<double>> SubtitleRenderer::probeLastCueTime(QString url, SubtitleFetcher* fetcher,
                                                                      std::optional<AddressScope::Scope> reach)
{
    // Null when called off the main thread without a fetcher, and the probe then gives nothing.
    QPointer<SubtitleFetcher> source = fetcher ? fetcher : SubtitleFetcher::shared();
    if (!source)
        co_return std::nullopt;
    auto download = source->fetch(url, nullptr, reach);
    std::optional<QByteArray> body = co_await std::move(download);
    if (!body)
        co_return std::nullopt;
    // Only the last cue's end is needed: the body is read in pieces, no cue
    // text is kept, and the body is freed as soon as it is read.
    QFuture<std::optional<double>> reading = QtConcurrent::run([bytes = std::move(*body)]() mutable {
        // Moved into a local so the bytes are freed when this call returns rather than with the
        // stored lambda.
        const QByteArray read = std::move(bytes);
        return SubtitleParser::lastCueEnd(read);
    });
    co_return co_await reading;
}
