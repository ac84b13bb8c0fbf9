/*
 * Connects a SearchViewModel, which holds the query, prompts and history, to two
 * SearchPromptListModel instances and a list mode for QML. View-model signals flow one way: query
 * and history changes re-derive the list mode, while prompt and history changes refill the row
 * models. Actions that search save the keyword through SearchHistoryRepository, reload history
 * into the view model, and then navigate. A keyword that URLUtils takes for an address goes to the
 * browser instead of the results screen.
 */
#include "Features/Search/SearchScreenModel.h"

#include "Core/Analytics/Analytics.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Repositories/SearchHistoryRepository.h"
#include "Core/Repositories/SearchRepository.h"
#include "Core/Utilities/TextUtils.h"
#include "Core/Utilities/URLUtils.h"
#include "Navigation/AppDestination.h"

#include <algorithm>

SearchScreenModel::SearchScreenModel(QObject* parent)
    : SearchScreenModel(Dependencies{}, parent)
{ }

SearchScreenModel::SearchScreenModel(Dependencies dependencies, QObject* parent)
    : ScreenModel(parent)
    , m_logEvent(dependencies.logEvent ? std::move(dependencies.logEvent) : EventLogger(&Analytics::log))
    , m_viewModel(new SearchViewModel(dependencies.clock, this))
    , m_promptRows(new SearchPromptListModel(this))
    , m_historyRows(new SearchPromptListModel(this))
{
    connect(m_viewModel, &SearchViewModel::queryChanged, this, [this] {
        emit queryChanged();
        updateListMode();
    });
    connect(m_viewModel, &SearchViewModel::promptsChanged, this,
            [this] { m_promptRows->setItems(m_viewModel->prompts()); });
    connect(m_viewModel, &SearchViewModel::historyChanged, this, [this] {
        m_historyRows->setItems(m_viewModel->history());
        updateListMode();
    });
    // The rows and mode are filled once here, because the connections above only pass on later
    // changes.
    m_promptRows->setItems(m_viewModel->prompts());
    m_historyRows->setItems(m_viewModel->history());
    updateListMode();
}

SearchScreenModel::~SearchScreenModel() = default;

bool SearchScreenModel::canSubmit() const
{
    return !TextUtils::trimmed(query()).isEmpty();
}

void SearchScreenModel::updateListMode()
{
    // Prompts win whenever the trimmed query has text; history shows only for a blank query with
    // saved entries; otherwise the area shows nothing.
    ListMode mode = ListMode::Nothing;
    if (canSubmit())
        mode = ListMode::Prompts;
    else if (!m_viewModel->history().isEmpty())
        mode = ListMode::History;
    // The mode is cached, so listModeChanged fires only on a real change.
    if (mode == m_listMode)
        return;
    m_listMode = mode;
    emit listModeChanged();
}

void SearchScreenModel::appear()
{
    refreshHistory();
    emit focusRequested();
    m_logEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("search")}});
}

void SearchScreenModel::disappear()
{
    m_viewModel->cancelPromptsTask();
}

void SearchScreenModel::editQuery(const QString& text)
{
    m_viewModel->setQuery(text);
    // Each edit asks the view model to debounce a prompt fetch for the new text.
    m_viewModel->debouncePrompts();
}

void SearchScreenModel::clearQuery()
{
    editQuery(QString());
}

void SearchScreenModel::submitSearch()
{
    const QString text = TextUtils::trimmed(query());
    if (text.isEmpty())
        return;
    applyQueryAndSearch(text);
}

void SearchScreenModel::applyQueryAndSearch(const QString& text)
{
    const QString keyword = TextUtils::trimmed(text);
    if (keyword.isEmpty())
        return;
    // Saving comes before the address check, so a typed web address also enters history, unlike a
    // tapped prompt that is an address.
    SearchHistoryRepository().saveHistory(keyword);
    refreshHistory();
    // The logged keyword is cut to kEventKeywordLength user-perceived characters.
    m_logEvent(QStringLiteral("search_submit"),
               {{QStringLiteral("keyword"), TextUtils::leadingCharacters(keyword, kEventKeywordLength)},
                {QStringLiteral("source"), QStringLiteral("keyboard")}});
    if (URLUtils::isUrlOrDomain(keyword)) {
        navigate(AppDestination::webBrowser(URLUtils::ensureHttpsScheme(keyword), keyword));
        return;
    }
    SearchResultParams params;
    params.keyword = keyword;
    navigate(AppDestination::searchResult(std::move(params)));
}

void SearchScreenModel::tapPrompt(int row)
{
    if (row < 0 || row >= m_promptRows->count())
        return;
    tapPrompt(m_promptRows->items().at(row));
}

void SearchScreenModel::tapPrompt(const SearchPromptBean& prompt)
{
    const QString keyword = TextUtils::trimmed(prompt.keyword.value_or(QString()));
    if (keyword.isEmpty())
        return;
    // A tapped address opens the browser without being saved to history.
    if (URLUtils::isUrlOrDomain(keyword)) {
        navigate(AppDestination::webBrowser(URLUtils::ensureHttpsScheme(keyword), keyword));
        return;
    }
    SearchHistoryRepository().saveHistory(keyword);
    refreshHistory();
    SearchResultParams params;
    params.keyword = keyword;
    // Absent identifiers become empty strings in the result parameters.
    params.imdbId = prompt.imdbId.value_or(QString());
    params.enTitle = prompt.enTitle.value_or(QString());
    params.originalTitle = prompt.originalTitle.value_or(QString());
    navigate(AppDestination::searchResult(std::move(params)));
}

void SearchScreenModel::tapHistory(int row)
{
    if (row < 0 || row >= m_historyRows->count())
        return;
    const QString keyword = m_historyRows->items().at(row).keyword.value_or(QString());
    // The field shows the tapped keyword before the search runs; applyQueryAndSearch trims it
    // again and ignores it when blank.
    m_viewModel->setQuery(keyword);
    m_viewModel->debouncePrompts();
    applyQueryAndSearch(keyword);
}

void SearchScreenModel::deleteHistory(int row)
{
    if (row < 0 || row >= m_historyRows->count())
        return;
    // The entry is removed from storage by its keyword; the rows only change once refreshHistory
    // reloads the list.
    UserDefaultsStorage::deleteSearchHistory(m_historyRows->items().at(row).keyword.value_or(QString()));
    refreshHistory();
}

void SearchScreenModel::refreshHistory()
{
    m_viewModel->setHistory(SearchHistoryRepository().getHistory());
}

int SearchScreenModel::rowAfterStep(int row, int step) const
{
    int count = 0;
    if (m_listMode == ListMode::Prompts)
        count = m_promptRows->count();
    else if (m_listMode == ListMode::History)
        count = m_historyRows->count();
    if (count == 0)
        return -1;
    // Example: with three rows, row 2 with step +1 stays at 2, and row 0 with step -1 gives -1,
    // the field. In Nothing mode, or with no rows, the answer is -1.
    return std::clamp(row + step, -1, count - 1);
}
