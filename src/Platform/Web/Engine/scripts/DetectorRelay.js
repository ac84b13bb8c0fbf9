// The stream detector's way to the message channel. The detector runs in the
// page's own world, since it wraps the page's fetch, XMLHttpRequest and
// play(); there the page can reach whatever is left on its globals. The
// channel runs in a world of its own. The two meet on an element that is in
// no document: this script makes it and offers it to the channel in an event
// at document creation, before any script of the page runs, and stops
// offering once the channel has taken it, so the page never holds it and
// cannot post on it. The two scripts may start in either order: the channel
// asks for the element when it starts second.
// A function expression the browser's profile calls with the relay's event
// name; it returns the detector's hook.
function (relayName) {
    'use strict';
    // Taken before any script of the page can replace them.
    var apply = Reflect.apply;
    var dispatch = EventTarget.prototype.dispatchEvent;
    var listen = EventTarget.prototype.addEventListener;
    var unlisten = EventTarget.prototype.removeEventListener;
    var stringify = JSON.stringify;
    var PageCustomEvent = CustomEvent;
    var PageMouseEvent = MouseEvent;
    var relay = document.createElement('span');

    // Whether the channel took the element (it cancels the offer).
    function offer() {
        var event = new PageMouseEvent(relayName + '-offer', { relatedTarget: relay, cancelable: true });
        return !apply(dispatch, window, [event]);
    }
    if (!offer()) {
        var onAsk = function () {
            if (offer())
                apply(unlisten, window, [relayName + '-ask', onAsk, true]);
        };
        apply(listen, window, [relayName + '-ask', onAsk, true]);
    }
    return function (message) {
        apply(dispatch, relay, [new PageCustomEvent(relayName, { detail: stringify(message) })]);
    };
}
