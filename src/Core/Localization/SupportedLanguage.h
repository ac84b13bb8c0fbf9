#pragma once

#include <QMetaType>
#include <QString>

// One interface language: the code the content service and analytics expect,
// the folder of its string table, and the English name shown in the menus.
// Rows are told apart by apiCode.
struct SupportedLanguage {
    Q_GADGET
    Q_PROPERTY(QString apiCode MEMBER apiCode CONSTANT)
    Q_PROPERTY(QString lproj MEMBER lproj CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
public:
    QString apiCode;
    QString lproj;
    QString displayName;
};

Q_DECLARE_METATYPE(SupportedLanguage)
