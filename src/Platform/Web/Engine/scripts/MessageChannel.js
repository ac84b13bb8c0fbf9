// Gives every frame the message-handler call the page scripts post on, and
// carries each post to the application as one console line: a fixed prefix
// and {"name": <channel>, "body": <message>} as JSON. Console lines reach the
// application from every frame, cross-origin iframes included.
// Also pauses or suspends the frame's media (and its child frames') when the
// application asks through a window message.
(function () {
    'use strict';
    var prefix = '\u001epelimora-message ';
    // Taken before any script of the page can replace them.
    var write = console.log.bind(console);
    var stringify = JSON.stringify;

    function channel(name) {
        return Object.freeze({
            postMessage: function (body) {
                write(prefix + stringify({ name: name, body: body }));
            }
        });
    }
    var handlers = Object.freeze({ pelimoraNative: channel('pelimoraNative') });
    try {
        var webkit = window.webkit && typeof window.webkit === 'object' ? window.webkit : {};
        Object.defineProperty(webkit, 'messageHandlers', { value: handlers, configurable: false, writable: false });
        if (window.webkit !== webkit)
            Object.defineProperty(window, 'webkit', { value: webkit, configurable: false, writable: false });
    } catch (e) {}

    var suspended = false;
    var mediaKey = '__pelimoraMedia';

    function pauseAll() {
        var media = document.querySelectorAll('video, audio');
        for (var i = 0; i < media.length; i++) {
            try { media[i].pause(); } catch (e) {}
        }
    }
    function relay(command) {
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
        relay(command);
    }, true);
    // While suspended, media that starts is stopped at once.
    document.addEventListener('play', function (event) {
        if (suspended && event.target && typeof event.target.pause === 'function') {
            try { event.target.pause(); } catch (e) {}
        }
    }, true);
})();
