/*
 * Keeps the consent sheet's checkbox value, exposes localized captions for its document links and
 * button, and reports user actions as signals. The checkbox starts from initialReportChecked,
 * which combines the force-refused flag with the zone from AppInfo, and reset applies that rule
 * again.
 */
#include "Features/MainPage/PrivacyDialogModel.h"

#include "Core/Localization/L.h"
#include "Core/Networking/AppInfo.h"

#include <QVariantMap>

PrivacyDialogModel::PrivacyDialogModel(QObject* parent)
    : QObject(parent)
{
    // At construction m_forceRefused is still false, so only the zone decides; a later
    // setForceRefused leaves the checkbox alone until reset.
    m_isReportChecked = initialReportChecked(m_forceRefused, AppInfo::zone());
}

bool PrivacyDialogModel::isReportForbidByDefault(const QString& zone)
{
    // A linear exact comparison, so a lower-case code or an empty zone matches nothing.
    for (const char* code : kReportOffZones) {
        if (zone == QLatin1String(code))
            return true;
    }
    return false;
}

bool PrivacyDialogModel::initialReportChecked(bool forceRefused, const QString& zone)
{
    // Without the service's answer the user's country is not known for sure:
    // sharing starts off.
    if (forceRefused)
        return false;
    return !isReportForbidByDefault(zone);
}

void PrivacyDialogModel::setForceRefused(bool value)
{
    if (m_forceRefused == value)
        return;
    m_forceRefused = value;
    emit forceRefusedChanged();
}

void PrivacyDialogModel::setReportChecked(bool value)
{
    if (m_isReportChecked == value)
        return;
    m_isReportChecked = value;
    emit isReportCheckedChanged();
}

QVariantList PrivacyDialogModel::documents() const
{
    QVariantList out;
    for (const Document& document : kDocuments) {
        // Captions are looked up on each read, so a textsChanged signal is enough to refresh them.
        out.append(QVariantMap{{QStringLiteral("caption"), L::s(QString::fromLatin1(document.captionKey))},
                               {QStringLiteral("symbol"), QStringLiteral("doc.text")}});
    }
    return out;
}

QString PrivacyDialogModel::confirmCaption() const
{
    return L::s(QStringLiteral("get_started"));
}

void PrivacyDialogModel::reset()
{
    setReportChecked(initialReportChecked(m_forceRefused, AppInfo::zone()));
    // The interface language may have changed since the last showing.
    emit textsChanged();
}

void PrivacyDialogModel::confirm()
{
    emit confirmed(m_isReportChecked);
}

void PrivacyDialogModel::openDocument(int index)
{
    // Out-of-range indexes, negative ones included, emit nothing.
    if (index < 0 || index >= static_cast<int>(kDocuments.size()))
        return;
    emit documentRequested(kDocuments[static_cast<std::size_t>(index)].type);
}
