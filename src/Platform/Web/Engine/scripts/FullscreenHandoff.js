// Turns a click on a page's own full-screen control into a request to play
// that video in the application's native player ("openNative" on the
// "pelimoraNative" channel, through the hook `deliver` of the message channel).
// Runs in every frame before the page's scripts, in the channel's own world,
// so only a real click makes a hand-off; a function expression the
// browser's profile calls with the hook.
function (deliver) {
    'use strict';
    var controlSelector = '[class*="fullscreen" i], [aria-label*="fullscreen" i], [title*="fullscreen" i]';
    var containerSelector = '.art-video-player, [class*="player" i]';
    var isWeb = /^https?:/;

    function afterTwoFrames(callback) {
        requestAnimationFrame(function () {
            requestAnimationFrame(callback);
        });
    }

    document.addEventListener('click', function (event) {
        if (!event.isTrusted || !event.target || typeof event.target.closest !== 'function')
            return;
        var control = event.target.closest(controlSelector);
        if (!control)
            return;
        if (String(control.className).indexOf('fullscreenWeb') >= 0)
            return;
        var wasFullscreen = !!document.fullscreenElement;
        afterTwoFrames(function () {
            if (wasFullscreen) {
                if (document.fullscreenElement) {
                    try {
                        var left = document.exitFullscreen();
                        if (left && typeof left.catch === 'function')
                            left.catch(function () {});
                    } catch (e) {}
                }
                return;
            }
            if (document.fullscreenElement)
                return;
            var video = document.querySelector('video');
            if (!video)
                return;
            var src = video.currentSrc || video.src || '';
            if (isWeb.test(src)) {
                try {
                    video.pause();
                    deliver({
                        event: 'openNative',
                        src: src,
                        referer: location.origin,
                        title: document.title || '',
                        currentTime: typeof video.currentTime === 'number' && !isNaN(video.currentTime)
                            ? video.currentTime : 0
                    });
                    return;
                } catch (e) {}
            }
            // A media-source player: let the page go full screen itself.
            var container = video.closest(containerSelector) || video.parentElement || video;
            if (typeof container.requestFullscreen !== 'function')
                return;
            var entered = container.requestFullscreen();
            if (entered && typeof entered.catch === 'function') {
                entered.catch(function () {
                    if (typeof video.webkitRequestFullscreen === 'function')
                        video.webkitRequestFullscreen();
                });
            }
        });
    }, true);
}
