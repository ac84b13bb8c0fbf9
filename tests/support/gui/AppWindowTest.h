#pragma once

// The application's window in-process: the composition root with the live
// start-up services, a fake updater and a recording URL opener, the real QML
// module, and (when a test asks for it) the local content service as the
// maker's site.
#include "App/AppComposition.h"
#include "ContentService/LocalContentService.h"

#include "support/FakeUpdater.h"
#include "support/RecordingOpener.h"
#include "support/TempSettings.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class AppRouter;

namespace guitest {

// Path of a picture a window test leaves for people to look at.
QString artifactPath(const QString& name);

class AppWindowTest : public ::testing::Test {
protected:
    AppWindowTest();
    void TearDown() override;

    // Starts the content service over `root` and points the API base, the
    // update feed and the World Cup page at it.
    void startService();
    // Makes the application and waits until its window is shown.
    void openWindow();
    // Stores the privacy policy version `ttVersion` as answered.
    static void storeAnswered(qint64 ttVersion);

    AppRouter& router();
    QObject* stack() const;
    // Searches the visual tree: the views' cells have no object parent.
    static QQuickItem* findItem(QQuickItem* root, const QString& name);
    void click(QQuickItem* item);
    // Clicks `item` at `at` (in the item) with a real pointer, which first
    // moves there, until `answered` holds, at most five times: a web view
    // may take a moment before its page takes input.
    bool clickUntil(QQuickItem* item, QPointF at, const std::function<bool()>& answered);
    // A picture of the settled window, the pointer parked in `corner`.
    void saveShot(const QString& name, Qt::Corner corner = Qt::TopRightCorner);

    testsupport::TempSettings settings;
    QTemporaryDir root;
    LocalContentService service;
    QString base;
    testsupport::RecordingOpener opener;
    testsupport::FakeUpdater* updater = nullptr;
    // Set before openWindow(): the application starts this updater instead
    // of the fake one (`updater` stays null).
    std::function<std::unique_ptr<SoftwareUpdater>()> startUpdater;
    std::unique_ptr<AppComposition> composition;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};

}  // namespace guitest
