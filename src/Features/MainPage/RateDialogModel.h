#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class UrlOpener;

// The rate sheet's steps and rules: the enjoy question, the star rating with
// its two-press post button, and the pointer to the feedback channel. The
// sheet is closed by whoever shows it, on `dismissRequested`. Main thread
// only.
class RateDialogModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool fromPlayer READ fromPlayer WRITE setFromPlayer NOTIFY fromPlayerChanged)
    Q_PROPERTY(Step step READ step NOTIFY stepChanged)
    // The step by its name ("enjoy", "rate", "contact"), for the screen.
    Q_PROPERTY(QString stepName READ stepName NOTIFY stepChanged)
    Q_PROPERTY(int rating READ rating NOTIFY ratingChanged)
    Q_PROPERTY(QString postButtonTitle READ postButtonTitle NOTIFY postButtonTitleChanged)
    Q_PROPERTY(bool readyToOpenStore READ readyToOpenStore NOTIFY readyToOpenStoreChanged)
    Q_PROPERTY(bool canPost READ canPost NOTIFY ratingChanged)
    // The symbol of each of the five stars, in order.
    Q_PROPERTY(QStringList starSymbols READ starSymbols NOTIFY ratingChanged)
    Q_PROPERTY(QString ratingTitle READ ratingTitle NOTIFY textsChanged)
    Q_PROPERTY(QString notSatisfiedCaption READ notSatisfiedCaption NOTIFY textsChanged)
    Q_PROPERTY(QString loveItCaption READ loveItCaption NOTIFY textsChanged)
    Q_PROPERTY(QString cancelCaption READ cancelCaption NOTIFY textsChanged)
public:
    enum class Step { enjoy, rate, contact };
    Q_ENUM(Step)

    static constexpr int kMaxRating = 5;
    // From this many stars on, the post button leads to the web site.
    static constexpr int kSiteRating = 4;

    static QString postTitle() { return QStringLiteral("Post"); }
    static QString storeTitle() { return QStringLiteral("Rate us on the App Store"); }

    explicit RateDialogModel(QObject* parent = nullptr);

    // Where the second press of the post button goes; null (the default):
    // the application's shared opener.
    void setUrlOpener(UrlOpener* opener) { m_opener = opener; }
    // The maker's site root page for the configured API base.
    static QUrl siteRootPage(const QString& apiBase);

    bool fromPlayer() const { return m_fromPlayer; }
    void setFromPlayer(bool value);
    Step step() const { return m_step; }
    QString stepName() const;
    int rating() const { return m_rating; }
    const QString& postButtonTitle() const { return m_postButtonTitle; }
    bool readyToOpenStore() const { return m_readyToOpenStore; }
    bool canPost() const { return m_rating > 0; }
    QStringList starSymbols() const;

    QString ratingTitle() const;
    QString notSatisfiedCaption() const;
    QString loveItCaption() const;
    QString cancelCaption() const;

    // A new showing: back to the first step with no stars.
    Q_INVOKABLE void reset();
    // The two answers of the first step (`rate` or `contact`); ignored on
    // the later steps, which have no way back.
    void chooseStep(Step next);
    // The first step's two buttons.
    Q_INVOKABLE void loveIt() { chooseStep(Step::rate); }
    Q_INVOKABLE void notSatisfied() { chooseStep(Step::contact); }
    Q_INVOKABLE void selectStar(int star);
    Q_INVOKABLE void handlePost();
    // The cancel buttons.
    Q_INVOKABLE void cancel();
    // The keyboard: Return presses the first step's default button ("love
    // it"), Escape the contact step's cancel button; elsewhere they do
    // nothing.
    Q_INVOKABLE void pressReturn();
    Q_INVOKABLE void pressEscape();

signals:
    void fromPlayerChanged();
    void stepChanged();
    void ratingChanged();
    void postButtonTitleChanged();
    void readyToOpenStoreChanged();
    void textsChanged();
    void dismissRequested();

private:
    void setStep(Step step);
    void setRating(int rating);
    void setPostButtonTitle(const QString& title);
    void setReadyToOpenStore(bool value);

    UrlOpener* m_opener = nullptr;
    bool m_fromPlayer = false;
    Step m_step = Step::enjoy;
    int m_rating = 0;
    QString m_postButtonTitle = postTitle();
    bool m_readyToOpenStore = false;
};
