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
// Also carries the application's commands to the frame's media and to the
// hold of its animations, and on to its child frames.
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

    // The application's commands: 'pause', 'suspend' and 'resume' for the
    // frame's media, 'hold' and 'release' for its animations. The bridge
    // calls `obeyName` in this world, so no script of the page can drop or
    // forge one. The channel of a child frame gets them from its parent's: a
    // child of the same origin straight in this world, one of another origin
    // as a window message that carries the command key. Only the channels
    // know that key, and each takes such a message before any listener of
    // the page, which never sees one.
    var obeyName = '__pelimoraObey';
    var stateName = '__pelimoraState';
    var commandMark = '__pelimoraFrameCommand';
    var askMark = '__pelimoraFrameAsk';
    var suspended = false;
    var held = false;
    var topFrame = window.parent === window;

    function pauseAll() {
        var media = document.querySelectorAll('video, audio');
        for (var i = 0; i < media.length; i++) {
            try { media[i].pause(); } catch (e) {}
        }
    }
    // The hold and the play() guard run in the page's world (they wrap its
    // functions); they listen on an element in no document that they offer
    // here at document creation (PageHold.js), so the page cannot post on it.
    var pageWorld = null;
    function tellPageWorld(command) {
        if (pageWorld) {
            try { pageWorld.dispatchEvent(new Event(relayName + '-' + command)); } catch (e) {}
        }
    }
    function takePageWorld(event) {
        if (pageWorld || !(event.relatedTarget instanceof Element))
            return;
        pageWorld = event.relatedTarget;
        event.preventDefault();
        window.removeEventListener(relayName + '-hold-offer', takePageWorld, true);
        if (held)
            tellPageWorld('hold');
        if (suspended)
            tellPageWorld('suspend');
    }
    window.addEventListener(relayName + '-hold-offer', takePageWorld, true);
    if (!pageWorld)
        window.dispatchEvent(new Event(relayName + '-hold-ask'));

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
        if (command === 'pause') {
            pauseAll();
        } else if (command === 'suspend') {
            suspended = true;
            pauseAll();
        } else if (command === 'resume') {
            suspended = false;
        } else if (command === 'hold') {
            held = true;
        } else if (command === 'release') {
            held = false;
        } else {
            return;
        }
        tellPageWorld(command);
        passDown(command);
    }
    function state() {
        return { held: held, suspended: suspended };
    }
    Object.defineProperty(window, obeyName, { value: obey });
    Object.defineProperty(window, stateName, { value: state });

    window.addEventListener('message', function (event) {
        var data = event.data;
        if (!data || typeof data !== 'object')
            return;
        var command = data[commandMark];
        var asks = data[askMark] === true;
        if (command === undefined && !asks)
            return;
        event.stopImmediatePropagation();
        if (asks) {
            // A child of another origin that has just started, while the
            // frame is covered: it is told what holds here.
            for (var i = 0; i < window.length; i++) {
                if (window[i] !== event.source)
                    continue;
                if (held)
                    tellFrame(event.source, 'hold');
                if (suspended)
                    tellFrame(event.source, 'suspend');
            }
            return;
        }
        if (!topFrame && event.source === window.parent && data.key === commandKey && typeof command === 'string')
            obey(command);
    }, true);
    // A frame that starts under a covered page is covered too.
    if (!topFrame) {
        var parentState;
        var sameOrigin = true;
        try {
            parentState = window.parent[stateName];
        } catch (e) {
            sameOrigin = false;
        }
        if (typeof parentState === 'function') {
            var was = parentState();
            if (was.held)
                obey('hold');
            if (was.suspended)
                obey('suspend');
        } else if (!sameOrigin) {
            var ask = {};
            ask[askMark] = true;
            try { window.parent.postMessage(ask, '*'); } catch (e) {}
        }
    }
    // While suspended, media that starts is stopped at once.
    document.addEventListener('play', function (event) {
        if (suspended && event.target && typeof event.target.pause === 'function') {
            try { event.target.pause(); } catch (e) {}
        }
    }, true);
    return post;
}
