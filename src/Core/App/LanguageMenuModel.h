#pragma once

#include "Core/Localization/SupportedLanguage.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

class LocalizationManager;

// The "Language" menu: "System Default", a divider, then every interface
// language sorted by display name. Exactly one item carries the check mark:
// the first while the system decides, the chosen language otherwise.
class LanguageMenuModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString menuTitle READ menuTitle NOTIFY menuTitleChanged)
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        SymbolRole,     // "globe" on the first item, empty otherwise
        DividerRole,    // true for the divider row
        CheckedRole,
        ApiCodeRole,    // empty for "System Default" and the divider
    };
    static constexpr int kDividerRow = 1;
    static constexpr int kFirstLanguageRow = 2;

    explicit LanguageMenuModel(LocalizationManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString menuTitle() const;
    QString titleAt(int row) const;

    // The action of the item at `row`; the divider does nothing.
    Q_INVOKABLE void activate(int row);

signals:
    void menuTitleChanged();

private:
    void selectionChanged();

    QPointer<LocalizationManager> m_manager;
    QList<SupportedLanguage> m_items;
};
