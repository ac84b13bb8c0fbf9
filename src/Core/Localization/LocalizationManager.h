#pragma once

#include "Core/Localization/SupportedLanguage.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantList>

#include <optional>

// The user's choice of interface language as observable state. Main thread
// only: the language menus call select(), the screens observe `selected`.
class LocalizationManager final : public QObject {
    Q_OBJECT
    // The chosen SupportedLanguage, or null while the system decides.
    Q_PROPERTY(QVariant selected READ selectedValue NOTIFY selectedChanged)
    Q_PROPERTY(QVariantList pickerItems READ pickerItemsValue CONSTANT)
public:
    // Starts with the stored choice.
    explicit LocalizationManager(QObject* parent = nullptr);

    static LocalizationManager& shared();

    const std::optional<SupportedLanguage>& selected() const { return m_selected; }

    // Every supported language sorted by displayName (stable, plain text
    // comparison), for the language menus.
    static QList<SupportedLanguage> pickerItems();

    // Applies a new choice; absent hands the choice back to the system.
    // Choosing what is already chosen does nothing at all.
    void select(const std::optional<SupportedLanguage>& language);

    // For the menus: an apiCode of the table, or an empty text for the system
    // default. Codes outside the table are ignored.
    Q_INVOKABLE void selectApiCode(const QString& apiCode);

    QVariant selectedValue() const;
    QVariantList pickerItemsValue() const;

signals:
    // Last of a new choice, after choiceApplied.
    void selectedChanged();
    // After a new choice is stored and logged, with the API language now in
    // force: the application reports it to analytics.
    void choiceApplied(const QString& apiLanguage);

private:
    std::optional<SupportedLanguage> m_selected;
};
