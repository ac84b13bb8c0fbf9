#pragma once

#include "Features/MainPage/MainPageViewModel.h"
#include "Features/MainPage/PrivacyDialogModel.h"
#include "Features/MainPage/RateDialogModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

class AppRouter;
class Clock;
class ClockTimer;

// When the home page shows its two sheets, and what their answers do: the
// consent sheet while the policy versions are unanswered and again after a
// policy document, the rate sheet once, on the second launch. Main thread
// only.
//
// Both are the home page's sheets: one that is due while another screen
// covers the home page waits (`showPrivacyDialog` true,
// `privacyDialogPresented` false) and comes up when the home page is on top
// again, so it never takes a key meant for the screen above.
//
// The two sheets never stack: while the consent sheet is up, or is to come
// back after a document, or the policy outcome is not known yet, a due rate
// sheet waits (`showRateDialog` true, `rateDialogPresented` false) and comes
// up once the way is clear.
class MainPageDialogs : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showPrivacyDialog READ showPrivacyDialog NOTIFY showPrivacyDialogChanged)
    Q_PROPERTY(bool showRateDialog READ showRateDialog NOTIFY showRateDialogChanged)
    Q_PROPERTY(bool pendingPrivacyReshow READ pendingPrivacyReshow NOTIFY pendingPrivacyReshowChanged)
    Q_PROPERTY(bool privacyDialogPresented READ privacyDialogPresented NOTIFY privacyDialogPresentedChanged)
    Q_PROPERTY(bool rateDialogPresented READ rateDialogPresented NOTIFY rateDialogPresentedChanged)
    Q_PROPERTY(PrivacyDialogModel* privacyDialog READ privacyDialog CONSTANT)
    Q_PROPERTY(RateDialogModel* rateDialog READ rateDialog CONSTANT)
public:
    // Time for the sheet to go before the document is pushed.
    static constexpr std::chrono::milliseconds kDocumentPushDelay{350};
    // The launch on which the rate sheet is offered.
    static constexpr qint64 kRateDialogLaunch = 2;

    // `viewModel` and `clock` must outlive this object.
    MainPageDialogs(MainPageViewModel* viewModel, Clock* clock, QObject* parent = nullptr);
    ~MainPageDialogs() override;

    void setRouter(AppRouter* router);

    // Nothing stored, or stored versions the user has not answered yet.
    static bool consentNeeded();

    bool showPrivacyDialog() const { return m_showPrivacyDialog; }
    bool showRateDialog() const { return m_showRateDialog; }
    bool pendingPrivacyReshow() const { return m_pendingPrivacyReshow; }
    bool privacyDialogPresented() const { return m_privacyDialogPresented; }
    bool rateDialogPresented() const { return m_rateDialogPresented; }
    PrivacyDialogModel* privacyDialog() const { return m_privacyDialog; }
    RateDialogModel* rateDialog() const { return m_rateDialog; }

    // The rate step of the home page's appearance.
    void handleRateDialogShow();
    // A rate sheet that was due but not yet dismissed is still owed after the
    // home page is rebuilt (a language change): the next home page shows it.
    static bool rateSheetOwed();
    static void forgetOwedRateSheet();

    // The consent sheet's two actions and the rate sheet's dismissal.
    void confirmPrivacy(bool isAccept);
    void openPrivacyDocument(MainPageViewModel::PrivacyDocType type);
    void dismissRateDialog();

signals:
    void showPrivacyDialogChanged();
    void showRateDialogChanged();
    void pendingPrivacyReshowChanged();
    void privacyDialogPresentedChanged();
    void rateDialogPresentedChanged();

private:
    void privacyStateChanged();
    void depthChanged();
    void pushDocument(const QString& address);

    void setShowPrivacyDialog(bool value);
    void setShowRateDialog(bool value);
    void setPendingPrivacyReshow(bool value);
    void updatePresentation();

    MainPageViewModel* m_viewModel;
    Clock* m_clock;
    QPointer<AppRouter> m_router;
    QMetaObject::Connection m_depthConnection;
    PrivacyDialogModel* m_privacyDialog;
    RateDialogModel* m_rateDialog;
    // The document push waiting for the sheet to go; deleted with this
    // object, which cancels it.
    QPointer<ClockTimer> m_documentTimer;
    bool m_showPrivacyDialog = false;
    bool m_showRateDialog = false;
    bool m_pendingPrivacyReshow = false;
    bool m_privacyDialogPresented = false;
    bool m_rateDialogPresented = false;
};
