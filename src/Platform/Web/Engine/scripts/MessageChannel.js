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
// Also carries the application's command to pause the frame's media, and on
// to its child frames.
// A function expression the browser's profile calls with the key, the
// relay's event name and the key of the commands between frames, before any
// script of the page; it returns the hook the hand-off posts on.
function (key, relayName, commandKey) {
    'use strict';
    var prefix = '\u001epelimora-message ' + key + ' ';
    var write = console.log.bind(console);
    var stringify = JSON.stringify;
    var parse = JSON.parse;
    var kinds = { detected: true, openNative: true, subtitles: true, videoState: true, playError: true };
    var relayedKinds = { detected: true, subtitles: true, videoState: true, playError: true };

    // Where a message comes from is this world's to say: the document's own
    // origin and those of the frames around it, innermost first, read here
    // where no script of the page reaches (the detector's message says what
    // the page makes it say). The application judges how far a report may
    // reach by them.
    function ancestors() {
        var list = location.ancestorOrigins;
        var out = [];
        for (var i = 0; list && i < list.length; i++)
            out.push(String(list[i]));
        return out;
    }
    function post(message) {
        if (!message || typeof message !== 'object' || kinds[message.event] !== true)
            return;
        message.referer = location.origin;
        message.ancestors = ancestors();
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

    // The application's command 'pause' for the frame's media. The bridge
    // calls `obeyName` in this world, so no script of the page can drop or
    // forge one. The channel of a child frame gets it from its parent's: a
    // child of the same origin straight in this world, one of another origin
    // as a window message that carries the command key. Only the channels
    // know that key, and each takes such a message before any listener of
    // the page, which never sees one. (A covered page runs nothing at all:
    // the engine freezes it.)
    var obeyName = '__pelimoraObey';
    var commandMark = '__pelimoraFrameCommand';
    var topFrame = window.parent === window;

    function pauseAll() {
        var media = document.querySelectorAll('video, audio');
        for (var i = 0; i < media.length; i++) {
            try { media[i].pause(); } catch (e) {}
        }
    }

    function frameMessage(command) {
        var message = { key: commandKey };
        message[commandMark] = command;
        return message;
    }
    function tellFrame(child, command) {
        var obeyThere;
        try {
            obeyThere = child[obeyName];
        } catch (e) {
            // Another origin.
            try { child.postMessage(frameMessage(command), '*'); } catch (e2) {}
            return;
        }
        // The same origin: its channel, if it runs there.
        if (typeof obeyThere === 'function')
            obeyThere(command);
    }
    function passDown(command) {
        for (var i = 0; i < window.length; i++)
            tellFrame(window[i], command);
    }
    function obey(command) {
        if (command !== 'pause')
            return;
        pauseAll();
        passDown(command);
    }
    Object.defineProperty(window, obeyName, { value: obey });

    window.addEventListener('message', function (event) {
        var data = event.data;
        if (!data || typeof data !== 'object')
            return;
        var command = data[commandMark];
        if (command === undefined)
            return;
        event.stopImmediatePropagation();
        if (!topFrame && event.source === window.parent && data.key === commandKey && typeof command === 'string')
            obey(command);
    }, true);
    return post;
}
