// The page scripts' channel to the application, in a world of its own: the
// page can neither read it nor call it. It carries each post as one console
// line: a fixed prefix, the message key and a space, then
// {"name": "pelimoraNative", "body": <message>} as JSON. Console lines reach
// the application from every frame, cross-origin iframes included; any
// script can write one, but only the page scripts know the key, and the
// application drops every line without it.
// The full-screen hand-off posts here directly. The stream detector, which
// runs in the page's own world, posts through the element its relay offers
// at document creation (DetectorRelay.js); only the first offer is taken,
// and only the detector's kinds of message come that way, never a hand-off.
// Also pauses or suspends the frame's media (and its child frames') when the
// application asks through a window message.
// A function expression the browser's profile calls with the key and the
// relay's event name before any script of the page; it returns the hook the
// hand-off posts on.
function (key, relayName) {
    'use strict';
    var prefix = '\u001epelimora-message ' + key + ' ';
    var write = console.log.bind(console);
    var stringify = JSON.stringify;
    var parse = JSON.parse;
    var kinds = { detected: true, openNative: true, subtitles: true, videoState: true, playError: true };
    var relayedKinds = { detected: true, subtitles: true, videoState: true, playError: true };

    function post(message) {
        if (!message || typeof message !== 'object' || kinds[message.event] !== true)
            return;
        write(prefix + stringify({ name: 'pelimoraNative', body: message }));
    }

    var relay = null;
    function relayed(event) {
        var message;
        try {
            message = parse(event.detail);
        } catch (e) {
            return;
        }
        if (message && typeof message === 'object' && relayedKinds[message.event] === true)
            post(message);
    }
    function take(event) {
        if (relay || !(event.relatedTarget instanceof Element))
            return;
        relay = event.relatedTarget;
        event.preventDefault();
        window.removeEventListener(relayName + '-offer', take, true);
        relay.addEventListener(relayName, relayed);
    }
    window.addEventListener(relayName + '-offer', take, true);
    if (!relay)
        window.dispatchEvent(new Event(relayName + '-ask'));

    var suspended = false;
    var mediaKey = '__pelimoraMedia';

    function pauseAll() {
        var media = document.querySelectorAll('video, audio');
        for (var i = 0; i < media.length; i++) {
            try { media[i].pause(); } catch (e) {}
        }
    }
    function relayCommand(command) {
        for (var i = 0; i < window.frames.length; i++) {
            try {
                var message = {};
                message[mediaKey] = command;
                window.frames[i].postMessage(message, '*');
            } catch (e) {}
        }
    }
    window.addEventListener('message', function (event) {
        var data = event.data;
        if (!data || typeof data !== 'object' || typeof data[mediaKey] !== 'string')
            return;
        // Only the frame itself (the application) or its parent may ask.
        if (event.source !== window && event.source !== window.parent)
            return;
        var command = data[mediaKey];
        if (command === 'suspend') {
            suspended = true;
            pauseAll();
        } else if (command === 'resume') {
            suspended = false;
        } else if (command === 'pause') {
            pauseAll();
        } else {
            return;
        }
        relayCommand(command);
    }, true);
    // While suspended, media that starts is stopped at once.
    document.addEventListener('play', function (event) {
        if (suspended && event.target && typeof event.target.pause === 'function') {
            try { event.target.pause(); } catch (e) {}
        }
    }, true);
    return post;
}
