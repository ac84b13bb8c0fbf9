#pragma once

#include "Core/App/ScreenModel.h"
#include "Core/Models/SearchPromptBean.h"
#include "Features/Search/SearchPromptListModel.h"
#include "Features/Search/SearchViewModel.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class Clock;

// The search screen's rules: what the list area shows, when the buttons
// apply, and where a submitted text or a tapped suggestion leads (the browser
// for a web address or bare domain, the results screen otherwise). The QML
// screen creates one, hands it the router and forwards the user's actions.
// Main thread only.
class SearchScreenModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(bool showsClearButton READ showsClearButton NOTIFY queryChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY queryChanged)
    Q_PROPERTY(ListMode listMode READ listMode NOTIFY listModeChanged)
    Q_PROPERTY(QAbstractListModel* prompts READ promptRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* history READ historyRows CONSTANT)
    Q_PROPERTY(QObject* viewModel READ viewModelObject CONSTANT)
public:
    // What the list area below the input shows.
    enum class ListMode { Prompts, History, Nothing };
    Q_ENUM(ListMode)

    using EventLogger = std::function<void(const QString& name, const QVariantMap& params)>;

    struct Dependencies {
        Clock* clock = nullptr;  // null: the system clock
        EventLogger logEvent;  // empty: Analytics::log
    };

    static constexpr int kEventKeywordLength = 100;

    explicit SearchScreenModel(QObject* parent = nullptr);
    SearchScreenModel(Dependencies dependencies, QObject* parent = nullptr);
    ~SearchScreenModel() override;

    SearchViewModel* viewModel() const { return m_viewModel; }
    QObject* viewModelObject() const { return m_viewModel; }
    SearchPromptListModel* promptRows() const { return m_promptRows; }
    SearchPromptListModel* historyRows() const { return m_historyRows; }

    QString query() const { return m_viewModel->query(); }
    // Any text, blanks included.
    bool showsClearButton() const { return !query().isEmpty(); }
    bool canSubmit() const;
    ListMode listMode() const { return m_listMode; }

    // Each time the screen comes into view / goes out of view.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    // The input field.
    Q_INVOKABLE void editQuery(const QString& text);
    Q_INVOKABLE void clearQuery();
    // Return in the field or the "Search" button.
    Q_INVOKABLE void submitSearch();
    // Rows of the list area, by their place in the shown list.
    Q_INVOKABLE void tapPrompt(int row);
    Q_INVOKABLE void tapHistory(int row);
    Q_INVOKABLE void deleteHistory(int row);
    // The arrow keys through the list area: the row `step` rows from `row`
    // among the rows shown, -1 standing for the input field above them.
    // Down from the field enters the list; Up from its first row goes back to
    // the field; the last row stays where it is.
    Q_INVOKABLE int rowAfterStep(int row, int step) const;

    void applyQueryAndSearch(const QString& text);
    void tapPrompt(const SearchPromptBean& prompt);

signals:
    void queryChanged();
    void listModeChanged();
    // The input field should take keyboard focus.
    void focusRequested();

private:
    void refreshHistory();
    void updateListMode();

    EventLogger m_logEvent;
    SearchViewModel* m_viewModel;
    SearchPromptListModel* m_promptRows;
    SearchPromptListModel* m_historyRows;
    ListMode m_listMode = ListMode::Nothing;
};
