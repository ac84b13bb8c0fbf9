import QtQuick
import QtWebEngine
import Pelimora.Web

// The browser's web view: the shared profile, the engine's settings, and
// every event of the page handed to the bridge, which implements the rules.
// A page's own full-screen request is accepted; error pages are off, so no
// page script runs inside the engine's own error page.
WebEngineView {
    id: view

    // The screen's WebViewBridge.
    property QtObject bridge
    // The secret of the page scripts' console lines, which the bridge reads.
    readonly property string pageMessageKey: BrowserProfile.messageKey
    // The world of the page scripts' channel, where the bridge's commands
    // to the page run: no script of the page reaches it.
    readonly property int pageScriptWorld: BrowserProfile.scriptWorld

    profile: BrowserProfile.profile
    settings.javascriptEnabled: true
    settings.playbackRequiresUserGesture: false
    settings.fullScreenSupportEnabled: true
    settings.errorPageEnabled: false

    // This view's own ad-block list.
    WebViewRules {
        view: view
    }

    // Called by the bridge: runs a command of the page scripts in their
    // world, and tells the bridge once it has run.
    function runPageCommand(script) {
        runJavaScript(script, pageScriptWorld, function () {
            if (bridge)
                bridge.pageCommandRan()
        })
    }

    // Called by the bridge: the page's element leaves full screen.
    function exitFullScreen() {
        triggerWebAction(WebEngineView.ExitFullScreen)
    }

    // Console messages (the page scripts' channel among them) go to the
    // bridge straight from the view's signal, without a handler here.
    onNavigationRequested: request => {
        if (bridge && !bridge.navigationAllowed(request.url, request.isMainFrame))
            request.action = WebEngineNavigationRequest.IgnoreRequest
    }
    onNewWindowRequested: request => {
        if (bridge)
            bridge.newWindowRequested(request.requestedUrl)
    }
    onLoadingChanged: loadingInfo => {
        if (!bridge)
            return
        switch (loadingInfo.status) {
        case WebEngineView.LoadStartedStatus:
            bridge.loadStarted(loadingInfo.url)
            break
        case WebEngineView.LoadSucceededStatus:
            bridge.loadFinished()
            break
        case WebEngineView.LoadStoppedStatus:
            bridge.loadStopped()
            break
        case WebEngineView.LoadFailedStatus:
            bridge.loadFailed(loadingInfo.errorCode, loadingInfo.errorString, loadingInfo.errorDomain)
            break
        }
    }
    onRenderProcessTerminated: (terminationStatus, exitCode) => {
        if (bridge)
            bridge.renderProcessTerminated(terminationStatus, exitCode)
    }
    onFullScreenRequested: request => request.accept()

    // Before the bridge starts the first load.
    Component.onCompleted: BrowserProfile.addPageScripts(view)
}
