// Holds the frame still while another screen covers the browser: the engine
// still shows a covered page, so a page that animates would keep it drawing
// frames nobody sees. While held, animation-frame callbacks wait and CSS and
// script animations are paused; on release the callbacks run on the next
// frame and the animations go on where they stood. Also keeps the frame's
// media from starting while the hand-off to the native player has them
// suspended: play() is refused, and media started before are paused, those
// in no document too.
// Runs in every frame before the page's scripts, in the page's world, since
// it wraps the page's functions. The commands come from the message channel
// (in its own world) on an element in no document that this script offers
// it at document creation and no longer once taken, so no script of the
// page can send one. A function expression the browser's profile calls with
// the relay's event name.
function (relayName) {
    'use strict';
    // Taken before any script of the page can replace them.
    var apply = Reflect.apply;
    var listen = EventTarget.prototype.addEventListener;
    var unlisten = EventTarget.prototype.removeEventListener;
    var dispatch = EventTarget.prototype.dispatchEvent;
    var PageMouseEvent = MouseEvent;
    var PagePromise = Promise;
    var PageDOMException = DOMException;
    var PageWeakRef = typeof WeakRef === 'function' ? WeakRef : null;
    var rejectWith = Promise.reject;
    var held = false;
    var suspended = false;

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

    // Media: while suspended play() is refused before it reaches the engine,
    // so a page that keeps asking costs nothing; media the page started
    // before are paused at the suspension, also those in no document, which
    // the channel cannot find.
    var pagePlay = window.HTMLMediaElement && HTMLMediaElement.prototype.play;
    var pagePause = window.HTMLMediaElement && HTMLMediaElement.prototype.pause;
    var started = [];
    var maxStarted = 64;
    function noteStarted(media) {
        if (!PageWeakRef)
            return;
        for (var i = 0; i < started.length; i++) {
            if (started[i].deref() === media)
                return;
        }
        if (started.length >= maxStarted)
            started = started.filter(function (ref) { return ref.deref() !== undefined; });
        if (started.length >= maxStarted)
            started.shift();
        started.push(new PageWeakRef(media));
    }
    function pauseStarted() {
        var list = started;
        started = [];
        for (var i = 0; i < list.length; i++) {
            var media = list[i].deref();
            if (media) {
                try { apply(pagePause, media, []); } catch (e) {}
            }
        }
    }
    if (typeof pagePlay === 'function' && typeof pagePause === 'function') {
        HTMLMediaElement.prototype.play = function play() {
            if (suspended) {
                try { apply(pagePause, this, []); } catch (e) {}
                return apply(rejectWith, PagePromise,
                             [new PageDOMException('Playback is suspended.', 'NotAllowedError')]);
            }
            noteStarted(this);
            return apply(pagePlay, this, arguments);
        };
    }

    var commands = {
        hold: function () {
            if (held)
                return;
            held = true;
            holdAnimations();
        },
        release: function () {
            if (!held)
                return;
            held = false;
            releaseAnimations();
            releaseFrames();
        },
        suspend: function () {
            suspended = true;
            pauseStarted();
        },
        resume: function () {
            suspended = false;
        },
        pause: pauseStarted
    };
    var link = document.createElement('span');
    Object.keys(commands).forEach(function (name) {
        apply(listen, link, [relayName + '-' + name, commands[name]]);
    });
    // Whether the channel took the element (it cancels the offer).
    function offer() {
        var event = new PageMouseEvent(relayName + '-hold-offer', { relatedTarget: link, cancelable: true });
        return !apply(dispatch, window, [event]);
    }
    if (!offer()) {
        var onAsk = function () {
            if (offer())
                apply(unlisten, window, [relayName + '-hold-ask', onAsk, true]);
        };
        apply(listen, window, [relayName + '-hold-ask', onAsk, true]);
    }
}
