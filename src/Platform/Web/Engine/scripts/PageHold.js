// Holds the frame (and its child frames) still while another screen covers
// the browser: the engine still shows a covered page, so a page that
// animates would keep it drawing frames nobody sees. While held,
// animation-frame callbacks wait and CSS and script animations are paused;
// on release the callbacks run on the next frame and the animations go on
// where they stood. Media are left alone (the hand-off to the native player
// pauses them itself). The application asks through a window message.
// Runs in every frame before the page's scripts; a function expression the
// browser's profile calls.
function () {
    'use strict';
    var holdKey = '__pelimoraHold';
    var held = false;

    // Animation frames: asked while held, they wait, under numbers of their
    // own far above the engine's; once released they stay cancellable.
    var waitingFrames = Object.create(null);
    var releasedFrames = Object.create(null);
    var nextWaitingFrame = 0x40000000;

    function wrapFrames(requestName, cancelName) {
        var request = window[requestName];
        var cancel = window[cancelName];
        if (typeof request !== 'function' || typeof cancel !== 'function')
            return;
        window[requestName] = function requestAnimationFrame(callback) {
            if (!held || typeof callback !== 'function')
                return request.apply(this, arguments);
            var id = ++nextWaitingFrame;
            waitingFrames[id] = { callback: callback, request: request };
            return id;
        };
        window[cancelName] = function cancelAnimationFrame(id) {
            if (typeof id === 'number' && id > 0x40000000) {
                delete waitingFrames[id];
                if (id in releasedFrames) {
                    var engineId = releasedFrames[id];
                    delete releasedFrames[id];
                    cancel.call(window, engineId);
                }
                return;
            }
            return cancel.apply(this, arguments);
        };
    }
    wrapFrames('requestAnimationFrame', 'cancelAnimationFrame');
    wrapFrames('webkitRequestAnimationFrame', 'webkitCancelAnimationFrame');

    function releaseFrames() {
        var waiting = waitingFrames;
        waitingFrames = Object.create(null);
        // Numeric keys come in ascending order: the order they were asked in.
        Object.keys(waiting).forEach(function (key) {
            var id = Number(key);
            var entry = waiting[key];
            releasedFrames[id] = entry.request.call(window, function (time) {
                delete releasedFrames[id];
                entry.callback.call(window, time);
            });
        });
    }

    // Animations: CSS animations stand still under a style sheet of the
    // application's own (the page's play states come back with its removal);
    // transitions and script animations running now are paused one by one.
    var PageCSSAnimation = window.CSSAnimation;
    var holdSheet = null;
    var pausedAnimations = [];
    try {
        holdSheet = new CSSStyleSheet();
        holdSheet.replaceSync('*, *::before, *::after { animation-play-state: paused !important; }');
    } catch (e) {
        holdSheet = null;
    }
    function holdAnimations() {
        if (holdSheet) {
            try {
                document.adoptedStyleSheets = document.adoptedStyleSheets.concat([holdSheet]);
            } catch (e) {}
        }
        if (typeof document.getAnimations !== 'function')
            return;
        var running = document.getAnimations();
        for (var i = 0; i < running.length; i++) {
            var animation = running[i];
            if (animation.playState !== 'running' || (PageCSSAnimation && animation instanceof PageCSSAnimation))
                continue;
            try {
                animation.pause();
                pausedAnimations.push(animation);
            } catch (e) {}
        }
    }
    // A script animation started while held waits with the others.
    var pageAnimate = window.Element && Element.prototype.animate;
    if (typeof pageAnimate === 'function') {
        Element.prototype.animate = function animate() {
            var animation = pageAnimate.apply(this, arguments);
            if (held && animation && typeof animation.pause === 'function') {
                try {
                    animation.pause();
                    pausedAnimations.push(animation);
                } catch (e) {}
            }
            return animation;
        };
    }
    function releaseAnimations() {
        if (holdSheet) {
            try {
                document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (sheet) {
                    return sheet !== holdSheet;
                });
            } catch (e) {}
        }
        var paused = pausedAnimations;
        pausedAnimations = [];
        for (var i = 0; i < paused.length; i++) {
            try {
                if (paused[i].playState === 'paused')
                    paused[i].play();
            } catch (e) {}
        }
    }

    // Through the frame elements: `window.frames` is the page's to replace
    // (a global `var frames` of the page does).
    function relay(command) {
        var frames = document.querySelectorAll('iframe, frame');
        for (var i = 0; i < frames.length; i++) {
            try {
                var message = {};
                message[holdKey] = command;
                frames[i].contentWindow.postMessage(message, '*');
            } catch (e) {}
        }
    }
    window.addEventListener('message', function (event) {
        var data = event.data;
        if (!data || typeof data !== 'object' || typeof data[holdKey] !== 'string')
            return;
        // Only the frame itself (the application) or its parent may ask.
        if (event.source !== window && event.source !== window.parent)
            return;
        var command = data[holdKey];
        if (command === 'hold' && !held) {
            held = true;
            holdAnimations();
        } else if (command === 'release' && held) {
            held = false;
            releaseAnimations();
            releaseFrames();
        } else if (command !== 'hold' && command !== 'release') {
            return;
        }
        relay(command);
    }, true);
}
