#pragma once

#include "Core/Localization/SupportedLanguage.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

class LocalizationManager;

// A language menu, as the window's menu bar and the home page show it:
// "System Default", a divider, then every interface language sorted by
// display name. Exactly one item carries the check mark: the first while the
// system decides, the chosen language otherwise. Language names are shown
// verbatim, never translated.
class LanguageMenuModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString menuTitle READ menuTitle NOTIFY textsChanged)
    // The chosen language's name, else the system's: the home page's button.
    Q_PROPERTY(QString label READ label NOTIFY textsChanged)
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        SymbolRole,  // "globe" on the first item, empty otherwise
        DividerRole,  // true for the divider row
        CheckedRole,
        ApiCodeRole,  // empty for "System Default" and the divider
    };
    static constexpr int kDividerRow = 1;
    static constexpr int kFirstLanguageRow = 2;

    explicit LanguageMenuModel(LocalizationManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString menuTitle() const;
    QString label() const;
    QString titleAt(int row) const;

    // The action of the item at `row`, applied once the menu's own handler
    // has returned: a new language rebuilds every screen, a menu inside one
    // included. The divider does nothing.
    Q_INVOKABLE void activate(int row);

signals:
    void textsChanged();

private:
    void selectionChanged();
    bool isChecked(int row) const;

    QPointer<LocalizationManager> m_manager;
    QList<SupportedLanguage> m_items;
};
