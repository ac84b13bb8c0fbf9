/*
 * Decides when the home page's consent and rate sheets are wanted and when each is actually
 * presented. Every state change goes through a setter that emits its own signal and then calls
 * updatePresentation. That method recomputes both presented flags from the wanted flags, the
 * router depth and the view model's privacy state, and emits only for flags that flip. Answers
 * arrive from the two dialog models, while router depth and privacy state changes re-run the same
 * computation. A process-wide flag keeps a due rate sheet owed across rebuilt home pages.
 */
#include "Features/MainPage/MainPageDialogs.h"

#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Utilities/Clock.h"
#include "Core/Utilities/WebAddress.h"
#include "Navigation/AppDestination.h"
#include "Navigation/AppRouter.h"

#include <atomic>

// A null clock falls back to Clock::system(); both dialog models are children of this object and
// go with it.
MainPageDialogs::MainPageDialogs(MainPageViewModel* viewModel, Clock* clock, QObject* parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_clock(clock ? clock : Clock::system())
    , m_privacyDialog(new PrivacyDialogModel(this))
    , m_rateDialog(new RateDialogModel(this))
{
    connect(m_viewModel, &MainPageViewModel::privacyStateChanged, this, &MainPageDialogs::privacyStateChanged);
    connect(m_privacyDialog, &PrivacyDialogModel::confirmed, this, &MainPageDialogs::confirmPrivacy);
    connect(m_privacyDialog, &PrivacyDialogModel::documentRequested, this, &MainPageDialogs::openPrivacyDocument);
    connect(m_rateDialog, &RateDialogModel::dismissRequested, this, &MainPageDialogs::dismissRateDialog);
}

MainPageDialogs::~MainPageDialogs() = default;

// The old depth connection is dropped first so a replaced router no longer drives depthChanged;
// with no router the home page counts as on top.
void MainPageDialogs::setRouter(AppRouter* router)
{
    if (m_router == router)
        return;
    disconnect(m_depthConnection);
    m_router = router;
    if (m_router)
        m_depthConnection = connect(m_router, &AppRouter::depthChanged, this, &MainPageDialogs::depthChanged);
    updatePresentation();
}

namespace {
// Lives above the rebuilt screens, for the rest of the process.
std::atomic<bool> g_rateSheetOwed{false};
}  // namespace

bool MainPageDialogs::rateSheetOwed()
{
    return g_rateSheetOwed.load();
}

void MainPageDialogs::forgetOwedRateSheet()
{
    g_rateSheetOwed.store(false);
}

bool MainPageDialogs::consentNeeded()
{
    const std::optional<PrivacyInfo> info = UserDefaultsStorage::getPrivacyInfo();
    return !info || !info->hasUpdatedPrivacy;
}

// The owed check comes before the stored flags: hasShownRateDialog is already true by the time a
// sheet is owed, so a rebuilt page would otherwise never show it. The launch count must equal
// kRateDialogLaunch exactly, so an open count of 3 never offers it.
void MainPageDialogs::handleRateDialogShow()
{
    if (rateSheetOwed()) {
        setShowRateDialog(true);
        return;
    }
    if (UserDefaultsStorage::hasShownRateDialog())
        return;
    if (UserDefaultsStorage::openCount() != kRateDialogLaunch)
        return;
    if (!UserDefaultsStorage::shouldShowRateDialogMainPage())
        return;
    // Stored first: the sheet comes at most once ever.
    UserDefaultsStorage::setHasShownRateDialog(true);
    // Stays set until dismissRateDialog clears it, so each rebuilt home page shows the sheet
    // again.
    g_rateSheetOwed.store(true);
    setShowRateDialog(true);
}

void MainPageDialogs::privacyStateChanged()
{
    if (consentNeeded())
        setShowPrivacyDialog(true);
    updatePresentation();
}

void MainPageDialogs::depthChanged()
{
    // Only a return to depth 0 with a reshow pending brings the sheet back, and stored consent is
    // checked again so an answered policy stays answered.
    if (m_router && m_router->depth() == 0 && m_pendingPrivacyReshow) {
        setPendingPrivacyReshow(false);
        if (consentNeeded())
            setShowPrivacyDialog(true);
    }
    updatePresentation();
}

// Hiding the sheet goes through the setter, whose updatePresentation may release a rate sheet that
// was waiting.
void MainPageDialogs::confirmPrivacy(bool isAccept)
{
    m_viewModel->confirmPrivacyPolicy(isAccept);
    setShowPrivacyDialog(false);
}

void MainPageDialogs::openPrivacyDocument(MainPageViewModel::PrivacyDocType type)
{
    const QString address = MainPageViewModel::privacyUrl(type);
    // Only web addresses are opened; the sheet stays for anything else.
    if (!WebAddress::isWebAddress(address))
        return;
    // Pending reshow keeps the rate sheet blocked and brings the consent sheet back once the
    // document screen is popped.
    setPendingPrivacyReshow(true);
    setShowPrivacyDialog(false);
    // A second request replaces the first timer, so only the latest address is pushed.
    delete m_documentTimer;
    m_documentTimer = m_clock->startTimer(kDocumentPushDelay, this);
    connect(m_documentTimer, &ClockTimer::fired, this, [this, address] {
        // The timer is released with deleteLater because this runs inside its own fired signal.
        if (m_documentTimer) {
            m_documentTimer->deleteLater();
            m_documentTimer = nullptr;
        }
        pushDocument(address);
    });
}

void MainPageDialogs::pushDocument(const QString& address)
{
    // Without a router the document is not opened and the reshow stays pending.
    if (m_router)
        m_router->navigate(AppDestination::webBrowser(address, QStringLiteral("Pelimora")));
}

void MainPageDialogs::dismissRateDialog()
{
    forgetOwedRateSheet();
    setShowRateDialog(false);
}

void MainPageDialogs::setShowPrivacyDialog(bool value)
{
    if (m_showPrivacyDialog == value)
        return;
    m_showPrivacyDialog = value;
    // Each showing starts the sheet afresh, with the outcome known now.
    if (value) {
        // The forced-refusal state is read at each showing, not when the dialog was created.
        m_privacyDialog->setForceRefused(m_viewModel->privacyForceRefused());
        m_privacyDialog->reset();
    }
    emit showPrivacyDialogChanged();
    updatePresentation();
}

void MainPageDialogs::setShowRateDialog(bool value)
{
    if (m_showRateDialog == value)
        return;
    m_showRateDialog = value;
    if (value)
        m_rateDialog->reset();
    emit showRateDialogChanged();
    updatePresentation();
}

void MainPageDialogs::setPendingPrivacyReshow(bool value)
{
    if (m_pendingPrivacyReshow == value)
        return;
    m_pendingPrivacyReshow = value;
    emit pendingPrivacyReshowChanged();
    updatePresentation();
}

void MainPageDialogs::updatePresentation()
{
    // Example: rate wanted, privacy state still empty, so rate is not presented; once the state
    // arrives and no consent is needed, privacyStateChanged calls this again and
    // rateDialogPresented flips to true.
    const bool homeOnTop = !m_router || m_router->depth() == 0;
    const bool privacyPresented = m_showPrivacyDialog && homeOnTop;
    // The consent sheet may still come (policy outcome not applied yet), is
    // due, or comes back after a document: the rate sheet waits its turn.
    const bool consentInTheWay = m_viewModel->privacyState().isEmpty() || m_showPrivacyDialog || m_pendingPrivacyReshow;
    const bool ratePresented = m_showRateDialog && !consentInTheWay && homeOnTop;
    // Compared before storing, so only flags that actually flip emit.
    const bool privacyChanged = m_privacyDialogPresented != privacyPresented;
    const bool rateChanged = m_rateDialogPresented != ratePresented;
    m_privacyDialogPresented = privacyPresented;
    m_rateDialogPresented = ratePresented;
    if (privacyChanged)
        emit privacyDialogPresentedChanged();
    if (rateChanged)
        emit rateDialogPresentedChanged();
}
