/*
 * Holds the search screen's query, history and suggestion list, and debounces suggestion lookups.
 * Each debouncePrompts call cancels the previous task, waits kDebounceInterval on the injected
 * clock, then asks the repository for prompts. Tasks are numbered from m_lastTask, and
 * m_promptsTask holds the live one. The timer callback and the answer both check that number, so a
 * superseded task's late timer or answer has no effect. History is read once, at construction.
 */
#include "Features/Search/SearchViewModel.h"

#include "Core/Repositories/SearchHistoryRepository.h"
#include "Core/Repositories/SearchRepository.h"
#include "Core/Utilities/Resource.h"
#include "Core/Utilities/TextUtils.h"

SearchViewModel::SearchViewModel(Clock* clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock ? clock : Clock::system())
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
    // one still in its pause simply never wakes, one waiting for its answer
    // has its request aborted.
    m_promptsTask = 0;
    delete m_pauseTimer;
    m_promptRequests->cancel();
}

void SearchViewModel::debouncePrompts()
{
    cancelPromptsTask();
    // Text that is blank after trimming clears the list and starts no task, so hasPromptsTask()
    // stays false.
    const QString keyword = TextUtils::trimmed(m_query);
    if (keyword.isEmpty()) {
        setPrompts({});
        return;
    }
    // Numbers start at 1 and only grow, which leaves 0 free to mean no task.
    const quint64 task = ++m_lastTask;
    m_promptsTask = task;
    ClockTimer* pause = m_clock->startTimer(kDebounceInterval, this);
    m_pauseTimer = pause;
    connect(pause, &ClockTimer::fired, this, [this, pause, keyword, task] {
        pause->deleteLater();
        // A pause that outlived its task wakes here but fetches nothing.
        if (m_promptsTask == task)
            fetchPrompts(keyword, task);
    });
}

void SearchViewModel::fetchPrompts(const QString& keyword, quint64 task)
{
    const CancelToken cancel = m_promptRequests->token();
    loadInto(
        this, SearchRepository::shared().getSearchPrompts(keyword, cancel),
        [this, task](Resource<SearchPrompts> answer) {
            if (m_promptsTask != task)
                return;
            // Clearing the number once an answer, success or failure, is applied makes
            // hasPromptsTask() false again.
            m_promptsTask = 0;
            // Any failure empties the list; nothing is shown or logged.
            const SearchPrompts* prompts = answer.valueIf();
            setPrompts(prompts ? prompts->list.value_or(QList<SearchPromptBean>{}) : QList<SearchPromptBean>{});
        },
        cancel);
}
