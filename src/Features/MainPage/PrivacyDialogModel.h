#pragma once

#include "Features/MainPage/MainPageViewModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <array>

// The consent sheet's state and rules: the usage-data checkbox with its
// initial value, the three document links and the get-started button. What
// the button and the links do is the screen's business: they are reported
// through `confirmed` and `documentRequested`. Main thread only.
class PrivacyDialogModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool forceRefused READ forceRefused WRITE setForceRefused NOTIFY forceRefusedChanged)
    Q_PROPERTY(bool isReportChecked READ isReportChecked WRITE setReportChecked NOTIFY isReportCheckedChanged)
    // One entry per document link, in order: {"caption", "symbol"}.
    Q_PROPERTY(QVariantList documents READ documents NOTIFY textsChanged)
    Q_PROPERTY(QString confirmCaption READ confirmCaption NOTIFY textsChanged)
public:
    using DocType = MainPageViewModel::PrivacyDocType;

    struct Document {
        const char* captionKey;
        DocType type;
    };

    // Countries where sharing usage data starts switched off.
    static constexpr std::array<const char*, 41> kReportOffZones
        = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
           "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS",
           "LI", "NO", "GB", "CH", "AU", "IL", "KR", "NZ", "CA", "JP", "AR", "BR", "UY"};

    static constexpr std::array<Document, 3> kDocuments = {{
        {"terms_conditions", DocType::terms},
        {"privacy_policy", DocType::privacy},
        {"uxp", DocType::uxp},
    }};

    explicit PrivacyDialogModel(QObject* parent = nullptr);

    // Whether `zone` is one of the countries above, compared exactly.
    static bool isReportForbidByDefault(const QString& zone);
    // The checkbox's value when the sheet is built.
    static bool initialReportChecked(bool forceRefused, const QString& zone);

    bool forceRefused() const { return m_forceRefused; }
    void setForceRefused(bool value);
    bool isReportChecked() const { return m_isReportChecked; }
    void setReportChecked(bool value);

    QVariantList documents() const;
    QString confirmCaption() const;

    // A new showing: the checkbox starts again from its rule, for the zone
    // in force now.
    Q_INVOKABLE void reset();
    // The get-started button.
    Q_INVOKABLE void confirm();
    // The link at `index` of `documents`.
    Q_INVOKABLE void openDocument(int index);

signals:
    void forceRefusedChanged();
    void isReportCheckedChanged();
    void textsChanged();
    void confirmed(bool isReportChecked);
    void documentRequested(MainPageViewModel::PrivacyDocType type);

private:
    bool m_forceRefused = false;
    bool m_isReportChecked = true;
};
