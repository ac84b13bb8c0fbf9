#include "Features/Search/SearchViewModel.h"

#include "Core/Repositories/SearchRepository.h"
#include "Core/Utilities/TextUtils.h"

#include <QPointer>

#include <optional>

SearchViewModel::SearchViewModel(Clock* clock, QObject* parent)
    : QObject(parent), m_clock(clock ? clock : Clock::system())
{
    m_history = SearchHistoryRepository().getHistory();
}

SearchViewModel::~SearchViewModel() = default;

void SearchViewModel::setQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
}

void SearchViewModel::setHistory(const QList<SearchPromptBean>& history)
{
    if (m_history == history)
        return;
    m_history = history;
    emit historyChanged();
}

void SearchViewModel::setPrompts(const QList<SearchPromptBean>& prompts)
{
    if (m_prompts == prompts)
        return;
    m_prompts = prompts;
    emit promptsChanged();
}

void SearchViewModel::cancelPromptsTask()
{
    // A task whose number is no longer the current one counts as cancelled;
    // one still in its pause simply never wakes.
    m_promptsTask = 0;
    delete m_pauseTimer;
}

void SearchViewModel::debouncePrompts()
{
    cancelPromptsTask();
    const QString keyword = TextUtils::trimmed(m_query);
    if (keyword.isEmpty()) {
        setPrompts({});
        return;
    }
    const quint64 task = ++m_lastTask;
    m_promptsTask = task;
    ClockTimer* pause = m_clock->startTimer(kDebounceInterval, this);
    m_pauseTimer = pause;
    connect(pause, &ClockTimer::fired, this, [this, pause, keyword, task] {
        pause->deleteLater();
        if (m_promptsTask == task)
            fetchPrompts(keyword, task);
    });
}

QCoro::Task<> SearchViewModel::fetchPrompts(QString keyword, quint64 task)
{
    QPointer<SearchViewModel> self(this);
    std::optional<SearchPrompts> answer;
    try {
        QCoro::Task<SearchPrompts> request = SearchRepository::shared().getSearchPrompts(keyword);
        answer = co_await std::move(request);
    } catch (...) {
        // Any failure empties the list; nothing is shown or logged.
    }
    if (!self || self->m_promptsTask != task)
        co_return;
    self->m_promptsTask = 0;
    self->setPrompts(answer ? answer->list.value_or(QList<SearchPromptBean>{}) : QList<SearchPromptBean>{});
}
