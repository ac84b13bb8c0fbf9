#include "support/gui/AppWindowTest.h"

#include "Core/App/LiveStartupServices.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Navigation/AppRouter.h"
#include "support/CoroutineRunner.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The window suites link this file directly, so the application's QML module
// is registered in each of them.
Q_IMPORT_QML_PLUGIN(PelimoraPlugin)

namespace guitest {

namespace {
constexpr const char* kServiceVariables[] = {"PELIMORA_API_BASE", "PELIMORA_UPDATE_FEED", "PELIMORA_WORLD_CUP_URL"};
}

QString artifactPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(PELIMORA_ARTIFACT_DIR));
    return QStringLiteral(PELIMORA_ARTIFACT_DIR "/") + name;
}

AppWindowTest::AppWindowTest()
{
    SystemLocale::setPreferredLanguagesForTesting(QStringList{"en-US"});
}

void AppWindowTest::TearDown()
{
    LocalizationManager::shared().select(std::nullopt);
    engine.reset();
    composition.reset();
    UrlOpener::setShared(nullptr);
    SystemLocale::setPreferredLanguagesForTesting(std::nullopt);
    for (const char* name : kServiceVariables)
        qunsetenv(name);
}

void AppWindowTest::startService()
{
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(service.start(0));
    service.setRoot(root.path());
    base = service.baseUrl().toString();
    qputenv("PELIMORA_API_BASE", base.toUtf8());
    qputenv("PELIMORA_UPDATE_FEED", (base + "updates/appcast.json").toUtf8());
    qputenv("PELIMORA_WORLD_CUP_URL", (base + "worldcup/").toUtf8());
}

void AppWindowTest::openWindow()
{
    StartupServices services = liveStartupServices();
    services.startUpdater = [this] {
        if (startUpdater)
            return startUpdater();
        auto fake = std::make_unique<testsupport::FakeUpdater>();
        updater = fake.get();
        return std::unique_ptr<SoftwareUpdater>(std::move(fake));
    };
    composition = std::make_unique<AppComposition>(services);
    UrlOpener::setShared(&opener);
    engine = std::make_unique<QQmlApplicationEngine>();
    // The player module as built, which is not beside this program.
    engine->addImportPath(QStringLiteral(PELIMORA_PLUGIN_QML_DIR));
    window = composition->load(*engine);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void AppWindowTest::storeAnswered(qint64 ttVersion)
{
    PrivacyInfo answered;
    answered.ttVersion = ttVersion;
    answered.hasUpdatedPrivacy = true;
    UserDefaultsStorage::savePrivacyInfo(answered);
}

AppRouter& AppWindowTest::router()
{
    return *composition->application().router;
}

QObject* AppWindowTest::stack() const
{
    return window->findChild<QObject*>("navigationStack");
}

QQuickItem* AppWindowTest::findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void AppWindowTest::click(QQuickItem* item)
{
    ASSERT_TRUE(item);
    // An item just shown (a toolbar button a detected stream brings) is
    // placed by its row's layout at the next frame: lay it out now, so the
    // click lands where the item will stand, not on what stood there.
    for (QQuickItem* level = item; level; level = level->parentItem())
        level->ensurePolished();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

bool AppWindowTest::clickUntil(QQuickItem* item, QPointF at, const std::function<bool()>& answered)
{
    const QPoint point = item->mapToScene(at).toPoint();
    for (int attempt = 0; attempt < 5 && !answered(); ++attempt) {
        QTest::mouseMove(window, point);
        QTest::qWait(100);
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
        testsupport::waitUntil(answered, std::chrono::seconds(3));
    }
    return answered();
}

void AppWindowTest::saveShot(const QString& name, Qt::Corner corner)
{
    // The pointer off the cards and buttons, so none shows its hover state.
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    QTest::mouseMove(window, QPoint(right ? window->width() - 2 : 2, bottom ? window->height() - 2 : 2));
    // A few frames after the last change, so the picture is the settled one.
    for (int i = 0; i < 3; ++i) {
        window->update();
        QTest::qWait(50);
    }
    const QImage shot = window->grabWindow();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(artifactPath(name)));
}

}  // namespace guitest
