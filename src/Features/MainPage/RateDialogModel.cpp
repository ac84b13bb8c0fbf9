/*
 * Runs the rate sheet as a three-step state machine: enjoy leads to rate or contact, and no step
 * leads back except through reset. Setters emit only on change, so each bound field refreshes on
 * its own. In the rate step handlePost branches on the stars chosen: below kSiteRating it moves to
 * contact, otherwise the first press retitles the button and the second opens the site root page
 * and asks for dismissal.
 */
#include "Features/MainPage/RateDialogModel.h"

#include "Core/App/UrlOpener.h"
#include "Core/Localization/L.h"
#include "Core/Networking/Config.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Utilities/WebAddress.h"

RateDialogModel::RateDialogModel(QObject* parent)
    : QObject(parent)
{ }

QUrl RateDialogModel::siteRootPage(const QString& apiBase)
{
    const QUrl base = WebAddress::parse(apiBase);
    // An address that does not parse or has no scheme gives an empty URL, which handlePost then
    // declines to open.
    if (!base.isValid() || base.isRelative())
        return {};
    // The root page of the same site: path "/", no query or fragment.
    return base.resolved(QUrl(QStringLiteral("/")));
}

void RateDialogModel::setFromPlayer(bool value)
{
    if (m_fromPlayer == value)
        return;
    m_fromPlayer = value;
    emit fromPlayerChanged();
}

QString RateDialogModel::stepName() const
{
    switch (m_step) {
    case Step::enjoy:
        return QStringLiteral("enjoy");
    case Step::rate:
        return QStringLiteral("rate");
    case Step::contact:
        return QStringLiteral("contact");
    }
    return {};
}

QStringList RateDialogModel::starSymbols() const
{
    QStringList symbols;
    for (int star = 1; star <= kMaxRating; ++star)
        symbols << (star <= m_rating ? QStringLiteral("star.fill") : QStringLiteral("star"));
    return symbols;
}

QString RateDialogModel::ratingTitle() const
{
    return L::s(QStringLiteral("rating_title"));
}

QString RateDialogModel::notSatisfiedCaption() const
{
    return L::s(QStringLiteral("not_satisfied"));
}

QString RateDialogModel::loveItCaption() const
{
    return L::s(QStringLiteral("love_it"));
}

QString RateDialogModel::cancelCaption() const
{
    return L::s(QStringLiteral("cancel"));
}

void RateDialogModel::reset()
{
    setStep(Step::enjoy);
    setRating(0);
    setReadyToOpenStore(false);
    setPostButtonTitle(postTitle());
    emit textsChanged();
}

void RateDialogModel::chooseStep(Step next)
{
    // Only the first step accepts an answer, and enjoy itself is not a valid answer.
    if (m_step != Step::enjoy || next == Step::enjoy)
        return;
    // Answered from a player: the home page no longer offers the sheet.
    if (m_fromPlayer)
        UserDefaultsStorage::setShouldShowRateDialogMainPage(false);
    setStep(next);
}

void RateDialogModel::selectStar(int star)
{
    if (m_step != Step::rate || star < 1 || star > kMaxRating)
        return;
    setRating(star);
    // Changing the stars withdraws an armed second press, so the store title shows only after a
    // fresh first press.
    setReadyToOpenStore(false);
    setPostButtonTitle(postTitle());
}

void RateDialogModel::handlePost()
{
    // The button is disabled until a star is chosen.
    if (m_step != Step::rate || !canPost())
        return;
    // With 3 stars the sheet goes to contact; with 4 or 5 it takes the two-press path.
    if (m_rating < kSiteRating) {
        setStep(Step::contact);
        return;
    }
    if (!m_readyToOpenStore) {
        setPostButtonTitle(storeTitle());
        setReadyToOpenStore(true);
        return;
    }
    // Whatever the outcome, the sheet closes; the opener refuses anything
    // but a web address.
    const QUrl page = siteRootPage(Config::apiBase());
    UrlOpener* opener = m_opener ? m_opener : UrlOpener::shared();
    if (opener && page.isValid())
        opener->open(page);
    emit dismissRequested();
}

void RateDialogModel::cancel()
{
    emit dismissRequested();
}

void RateDialogModel::pressReturn()
{
    if (m_step == Step::enjoy)
        loveIt();
}

void RateDialogModel::pressEscape()
{
    if (m_step == Step::contact)
        cancel();
}

void RateDialogModel::setStep(Step step)
{
    if (m_step == step)
        return;
    m_step = step;
    emit stepChanged();
}

void RateDialogModel::setRating(int rating)
{
    if (m_rating == rating)
        return;
    m_rating = rating;
    emit ratingChanged();
}

void RateDialogModel::setPostButtonTitle(const QString& title)
{
    if (m_postButtonTitle == title)
        return;
    m_postButtonTitle = title;
    emit postButtonTitleChanged();
}

void RateDialogModel::setReadyToOpenStore(bool value)
{
    if (m_readyToOpenStore == value)
        return;
    m_readyToOpenStore = value;
    emit readyToOpenStoreChanged();
}
