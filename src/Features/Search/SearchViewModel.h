#pragma once

#include "Core/Models/SearchPromptBean.h"
#include "Core/Networking/Cancellation.h"
#include "Core/Utilities/Clock.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoro/QCoroTask>

#include <chrono>

// The search screen's state: the typed text, the recent searches and the
// keyword suggestions for the text, fetched once the text has rested for
// 250 ms. Only the answer for the newest text can reach the list. Main
// thread only.
class SearchViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
public:
    static constexpr std::chrono::milliseconds kDebounceInterval{250};

    // `clock` drives the debounce; it must outlive the model.
    explicit SearchViewModel(Clock* clock = Clock::system(), QObject* parent = nullptr);
    ~SearchViewModel() override;

    const QString& query() const { return m_query; }
    void setQuery(const QString& query);

    const QList<SearchPromptBean>& history() const { return m_history; }
    void setHistory(const QList<SearchPromptBean>& history);

    const QList<SearchPromptBean>& prompts() const { return m_prompts; }
    void setPrompts(const QList<SearchPromptBean>& prompts);

    // After every change of the query: drops the pending suggestion task and,
    // for a non-blank text, starts a new one.
    Q_INVOKABLE void debouncePrompts();
    // The screen went out of view: the pending task ends without effect and
    // its request, if sent, is aborted.
    void cancelPromptsTask();
    bool hasPromptsTask() const { return m_promptsTask != 0; }

signals:
    void queryChanged();
    void historyChanged();
    void promptsChanged();

private:
    void fetchPrompts(const QString& keyword, quint64 task);

    Clock* m_clock;
    QString m_query;
    QList<SearchPromptBean> m_history;
    QList<SearchPromptBean> m_prompts;
    // Number of the pending task (0: none); a task whose number is no longer
    // current counts as cancelled.
    quint64 m_promptsTask = 0;
    QPointer<ClockTimer> m_pauseTimer;
    quint64 m_lastTask = 0;
    RequestScope* m_promptRequests = new RequestScope(this);
};
