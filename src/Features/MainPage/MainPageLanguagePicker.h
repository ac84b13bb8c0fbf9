#pragma once

#include "Core/Localization/SupportedLanguage.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

class LocalizationManager;

// The home page's language menu: its label (the chosen language, else the
// system's) and its entries: the system default, a divider, then every
// language sorted by name, the chosen one with a check mark. Its fixed texts
// are shown as they stand, not looked up in the string tables.
class MainPageLanguagePicker : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
public:
    enum Role { TitleRole = Qt::UserRole + 1, SymbolRole, DividerRole, ApiCodeRole };
    static constexpr int kDividerRow = 1;
    static constexpr int kFirstLanguageRow = 2;

    explicit MainPageLanguagePicker(LocalizationManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString label() const;
    QString titleAt(int row) const;

    // Chooses the entry at `row` from the event loop; the divider does
    // nothing.
    Q_INVOKABLE void activate(int row);

signals:
    void labelChanged();

private:
    void selectionChanged();

    QPointer<LocalizationManager> m_manager;
    QList<SupportedLanguage> m_items;
};
