// Makes the private hook the other page scripts post on, and carries each
// post to the application as one console line: a fixed prefix and
// {"name": "pelimoraNative", "body": <message>} as JSON. Console lines reach
// the application from every frame, cross-origin iframes included.
// The hook is handed to the other scripts only, never put on the page's
// globals: pages can neither see it nor replace it, and it carries only the
// protocol's kinds of message.
// Also pauses or suspends the frame's media (and its child frames') when the
// application asks through a window message.
// A function expression: the browser's profile calls it before any script of
// the page and passes what it returns to the other scripts.
function () {
    'use strict';
    var prefix = '\u001epelimora-message ';
    // Taken before any script of the page can replace them.
    var write = console.log.bind(console);
    var stringify = JSON.stringify;
    var kinds = { detected: true, openNative: true, subtitles: true, videoState: true, playError: true };

    var post = Object.freeze(function (message) {
        if (!message || typeof message !== 'object' || kinds[message.event] !== true)
            return;
        write(prefix + stringify({ name: 'pelimoraNative', body: message }));
    });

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
    return post;
}
