#pragma once

#include "Core/Updates/SoftwareUpdater.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class UrlOpener;

// The texts the update alert shows for one finished check.
struct UpdateAlert {
    QString title;
    QString message;
    QString pageUrl;  // empty when there is nothing to open
};

// Alert for a check; absent for a background check that found nothing new
// (or failed), which the user is not told about.
std::optional<UpdateAlert> describeUpdateCheck(const UpdateCheckResult& result, const QString& currentVersion);

// The updater's own user interface: the alert after a check, with a button
// that opens the new release's page in the user's browser, "Later", and
// "Skip This Version" for a new release. While held (a film is on screen) the
// alert of a background check waits until the hold ends; the answer to a
// check the user started shows at once.
class UpdateAlertModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString pageUrl READ pageUrl NOTIFY changed)
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY changed)
    Q_PROPERTY(QString dismissText READ dismissText NOTIFY changed)
    Q_PROPERTY(bool canSkip READ canSkip NOTIFY changed)
public:
    // `opener` null: the shared opener.
    UpdateAlertModel(SoftwareUpdater* updater, QString currentVersion, UrlOpener* opener = nullptr,
                     QObject* parent = nullptr);

    bool isVisible() const { return m_visible; }
    QString title() const { return m_alert.title; }
    QString message() const { return m_alert.message; }
    QString pageUrl() const { return m_alert.pageUrl; }
    // The alert offers "Open Download Page" only for a web address to open.
    bool hasPage() const;
    // "Later" beside the page button, "OK" when it stands alone.
    QString dismissText() const;
    // "Skip This Version" is offered for a new release.
    bool canSkip() const;

    // Set by the shell while a player is on screen.
    void setHeld(bool held);

    // Opens the release page (web addresses only) and closes the alert.
    Q_INVOKABLE void openPage();
    Q_INVOKABLE void dismiss();
    // Tells the updater not to offer this release again and closes the alert.
    Q_INVOKABLE void skipVersion();
    // Return in the alert: its default button, the page when one is offered.
    Q_INVOKABLE void pressDefault();

signals:
    void changed();

private:
    void show(const UpdateCheckResult& result);
    void display(const UpdateCheckResult& result, const UpdateAlert& alert);

    QPointer<SoftwareUpdater> m_updater;
    QString m_currentVersion;
    UrlOpener* m_opener;
    UpdateAlert m_alert;
    UpdateCheckResult m_result;
    // A background check's alert waiting for the hold to end.
    std::optional<UpdateCheckResult> m_waiting;
    bool m_visible = false;
    bool m_held = false;
};
