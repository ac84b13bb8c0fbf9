/*
 * Turns update-check results into alert text and tracks whether the alert is visible.
 * describeUpdateCheck decides whether a result deserves an alert. show() displays it at once or,
 * while the model is held, parks a background result in m_waiting until setHeld(false) shows the
 * latest one. The button actions skip the release through the updater, open its page through a
 * UrlOpener, or just hide the alert, and each emits changed() when the alert hides.
 */
#include "Core/Updates/UpdateAlertModel.h"

#include "Core/App/UrlOpener.h"
#include "Core/Localization/L.h"
#include "Core/Utilities/WebAddress.h"

std::optional<UpdateAlert> describeUpdateCheck(const UpdateCheckResult& result, const QString& currentVersion)
{
    switch (result.outcome) {
    // An available update always produces an alert. Non-empty release notes, trimmed, follow the
    // message after a blank line.
    case UpdateCheckResult::Outcome::updateAvailable: {
        UpdateAlert alert;
        alert.title = L::s(QStringLiteral("update_available_title"));
        alert.message = L::s(QStringLiteral("update_available_message")).arg(result.item.version, currentVersion);
        if (!result.item.notes.trimmed().isEmpty())
            alert.message += QStringLiteral("\n\n") + result.item.notes.trimmed();
        alert.pageUrl = result.item.page.toString();
        return alert;
    }
    case UpdateCheckResult::Outcome::upToDate:
        // Up-to-date and failed results produce an alert only when the user started the check.
        if (!result.userInitiated)
            return std::nullopt;
        return UpdateAlert{L::s(QStringLiteral("up_to_date_title")),
                           L::s(QStringLiteral("up_to_date_message")).arg(currentVersion), QString()};
    case UpdateCheckResult::Outcome::failed:
        if (!result.userInitiated)
            return std::nullopt;
        return UpdateAlert{L::s(QStringLiteral("update_error_title")),
                           L::s(QStringLiteral("update_error_message")).arg(result.error), QString()};
    }
    return std::nullopt;
}

UpdateAlertModel::UpdateAlertModel(SoftwareUpdater* updater, QString currentVersion, UrlOpener* opener, QObject* parent)
    : QObject(parent)
    , m_updater(updater)
    , m_currentVersion(std::move(currentVersion))
    , m_opener(opener)
{
    if (updater)
        connect(updater, &SoftwareUpdater::checkFinished, this, &UpdateAlertModel::show);
}

void UpdateAlertModel::show(const UpdateCheckResult& result)
{
    const auto alert = describeUpdateCheck(result, m_currentVersion);
    if (!alert)
        return;
    // A newer waiting result replaces an older one, and user-started checks bypass the hold.
    if (m_held && !result.userInitiated) {
        m_waiting = result;
        return;
    }
    display(result, *alert);
}

void UpdateAlertModel::display(const UpdateCheckResult& result, const UpdateAlert& alert)
{
    // The newest answer stands for any that waits.
    m_waiting.reset();
    m_result = result;
    m_alert = alert;
    m_visible = true;
    emit changed();
}

void UpdateAlertModel::setHeld(bool held)
{
    if (m_held == held)
        return;
    m_held = held;
    if (held) {
        // A background check's alert still open goes back to waiting.
        if (m_visible && !m_result.userInitiated) {
            m_waiting = m_result;
            m_visible = false;
            emit changed();
        }
        return;
    }
    if (m_waiting) {
        // The result is copied first because display() resets m_waiting.
        const UpdateCheckResult waiting = *m_waiting;
        if (const auto alert = describeUpdateCheck(waiting, m_currentVersion))
            display(waiting, *alert);
    }
}

bool UpdateAlertModel::canSkip() const
{
    return m_result.outcome == UpdateCheckResult::Outcome::updateAvailable;
}

void UpdateAlertModel::skipVersion()
{
    // Only a visible alert for an available update can skip. The release is handed to the updater
    // before the alert hides.
    if (!m_visible || !canSkip())
        return;
    if (m_updater)
        m_updater->skipRelease(m_result.item);
    dismiss();
}

bool UpdateAlertModel::hasPage() const
{
    return WebAddress::isWebAddress(m_alert.pageUrl);
}

QString UpdateAlertModel::dismissText() const
{
    return hasPage() ? L::s(QStringLiteral("later")) : L::s(QStringLiteral("ok"));
}

void UpdateAlertModel::openPage()
{
    if (hasPage()) {
        // An explicitly given opener takes precedence over the shared one. The alert hides even
        // when no page is opened.
        UrlOpener* opener = m_opener ? m_opener : UrlOpener::shared();
        if (opener)
            opener->open(QUrl(m_alert.pageUrl));
    }
    dismiss();
}

void UpdateAlertModel::dismiss()
{
    if (!m_visible)
        return;
    m_visible = false;
    emit changed();
}

void UpdateAlertModel::pressDefault()
{
    if (!m_visible)
        return;
    if (hasPage())
        openPage();
    else
        dismiss();
}
