#pragma once

#include "Core/App/ScreenModel.h"
#include "Features/SearchResult/EpisodeClickAction.h"
#include "Features/SearchResult/SearchResultRowsModel.h"
#include "Features/SearchResult/SearchResultViewModel.h"
#include "Navigation/NavigationParams.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// The results screen's rules: its search bar and safe-search filter, what the
// content area shows, the paging controls, and where a row leads (the
// browser, or the title player for a playable row). The QML screen creates
// one, hands it the router and its place in the path, whose destination
// brings the opening parameters, and forwards the user's actions. Main
// thread only.
class SearchResultScreenModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool canSearch READ canSearch NOTIFY searchTextChanged)
    Q_PROPERTY(int selectedFilter READ selectedFilter NOTIFY selectedFilterChanged)
    Q_PROPERTY(bool showFilterBar READ showFilterBar NOTIFY showFilterBarChanged)
    Q_PROPERTY(QStringList filterTitles READ filterTitles CONSTANT)
    Q_PROPERTY(ContentState contentState READ contentState NOTIFY pageChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY pageChanged)
    Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY pageChanged)
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY pageChanged)
    Q_PROPERTY(bool showsPaging READ showsPaging NOTIFY pageChanged)
    Q_PROPERTY(QString pageText READ pageText NOTIFY pageChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY pageChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY pageChanged)
    Q_PROPERTY(QAbstractListModel* rows READ rowsModel CONSTANT)
    Q_PROPERTY(QObject* viewModel READ viewModelObject CONSTANT)
public:
    enum class ContentState { Empty, Loading, Error, NoMatch, Results };
    Q_ENUM(ContentState)

    using EventLogger = std::function<void(const QString& name, const QVariantMap& params)>;

    explicit SearchResultScreenModel(QObject* parent = nullptr);
    SearchResultScreenModel(EventLogger logEvent, QObject* parent = nullptr);
    ~SearchResultScreenModel() override;

    // The opening parameters come from the screen's destination or are
    // given directly.
    void setParams(const SearchResultParams& params);
    const SearchResultParams& params() const { return m_params; }

    SearchResultViewModel* viewModel() const { return m_viewModel; }
    QObject* viewModelObject() const { return m_viewModel; }
    SearchResultRowsModel* rows() const { return m_rows; }
    QAbstractListModel* rowsModel() const { return m_rows; }

    const QString& searchText() const { return m_searchText; }
    bool canSearch() const;
    int selectedFilter() const { return m_selectedFilter; }
    bool showFilterBar() const { return m_viewModel->showFilterBar(); }
    QStringList filterTitles() const;
    ContentState contentState() const;
    // What went wrong, in the interface language; the technical
    // description of the failure beside it.
    QString errorMessage() const;
    QString errorDetail() const;
    QString noMatchText() const;
    bool showsPaging() const { return contentState() == ContentState::Results; }
    QString pageText() const;
    bool canGoPrevious() const { return m_viewModel->pageNum() >= 2; }
    bool canGoNext() const;

    // Each time the screen is shown.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void editSearchText(const QString& text);
    // Return in the field or the search button.
    Q_INVOKABLE void triggerSearch();
    Q_INVOKABLE void selectFilter(int index);
    Q_INVOKABLE void loadNextPage();
    Q_INVOKABLE void loadPreviousPage();
    // Asks again for the page that failed.
    Q_INVOKABLE void retry();

    // Row actions, by row of the page on display.
    Q_INVOKABLE void activateRow(int row);
    Q_INVOKABLE void watchNow(int row);
    Q_INVOKABLE void activateEpisodeChip(int row, int chip);

    void handleEpisodeClick(const SearchResultItem& item, const EpisodeClickAction& action);
    void navigateToPlayer(const SearchResultItem& item, qint64 episodeIndex, bool openEpisodePanel,
                          qint64 focusEpisodeIndex);
    void navigateToWeb(const SearchResultItem& item);

    static PlayerParams playerParams(const SearchResultItem& item, qint64 episodeIndex, bool openEpisodePanel,
                                     qint64 focusEpisodeIndex);

signals:
    void paramsChanged();
    void searchTextChanged();
    void selectedFilterChanged();
    void showFilterBarChanged();
    void pageChanged();

private:
    void setupViewModel();
    void readParamsFromPath();
    void setSearchText(const QString& text);
    void setSelectedFilter(int index);
    void stateChanged();
    const SearchResultItem* itemAt(int row) const;

    EventLogger m_logEvent;
    SearchResultParams m_params;
    SearchResultViewModel* m_viewModel;
    SearchResultRowsModel* m_rows;
    QString m_searchText;
    int m_selectedFilter = 0;
};
