// Reports the video streams, subtitle tracks, the state of the first video
// element and refused play() calls of this frame on the "pelimoraNative"
// channel, through the hook `deliver` of its relay to the message channel
// (DetectorRelay.js). Runs in every frame, in the page's own world, before
// the page's own scripts; a function expression the browser's profile calls
// with the hook.
function (deliver) {
    'use strict';
    var isStream = /\.m3u8|\.mp4(\?|$)|\/manifest|master\.txt/i;
    var isSub = /\.(srt|vtt)(\?|$)/i;
    var isCaptionRequest = /caption|subtitles?/i;
    var isWeb = /^https?:/;

    // Taken before any script of the page can replace it.
    var PageURL = window.URL;

    // An address is posted again whenever it differs from the last one this
    // frame posted: a page that goes back from B to A offers A again. Videos
    // are remembered by element, so the scan of a busy page (dozens of
    // previews) posts only a video that is new or whose address changed; a
    // video that loads or starts playing is posted whenever another address
    // came since, so the one the user starts is the one offered.
    var lastPosted = '';
    var videoAddress = new WeakMap();
    // Longer addresses are nobody's stream; they are dropped here.
    var maxAddressLength = 8192;
    // Posts of streams go out at this pace, a burst at once and then so many
    // a second: within what the application takes from one frame, so none is
    // dropped there, and fast enough that a film after hundreds of previews
    // is posted within seconds.
    var streamBurst = 150;
    var streamsPerSecond = 75;
    var streamTurns = streamBurst;
    var turnsAt = 0;
    var waitingStreams = [];
    // At most this many wait; past them the oldest goes, so the address the
    // page asked for last is always posted.
    var maxWaitingStreams = 500;
    var refillPending = false;
    // Taken before any script of the page can replace it.
    var clock = Date.now;
    var seenSubs = {};
    var lastState = '';

    function send(message) {
        try {
            deliver(message);
        } catch (e) {}
    }
    // The address as the engine will request it: resolved against the
    // document, so a player that passes "/media/index.m3u8?token=…" is
    // found; empty when it does not resolve or is too long to be a stream.
    function absolute(url) {
        if (url === undefined || url === null || url === '')
            return '';
        try {
            var text = String(url);
            if (text.length > maxAddressLength)
                return '';
            var href = new PageURL(text, document.baseURI).href;
            return href.length > maxAddressLength ? '' : href;
        } catch (e) {
            return '';
        }
    }
    function position(value) {
        return typeof value === 'number' && !isNaN(value) ? value : 0;
    }
    function refillTurns() {
        var now = clock();
        // A timer the engine held back (a covered page) still refills by
        // the time that passed.
        var elapsed = Math.max(0, now - turnsAt);
        turnsAt = now;
        streamTurns = Math.min(streamBurst, streamTurns + elapsed * streamsPerSecond / 1000);
    }
    function sendStreams() {
        refillTurns();
        while (waitingStreams.length && streamTurns >= 1) {
            streamTurns--;
            send(waitingStreams.shift());
        }
        if (waitingStreams.length && !refillPending) {
            refillPending = true;
            setTimeout(function () {
                refillPending = false;
                sendStreams();
            }, Math.ceil(1000 / streamsPerSecond));
        }
    }
    function usable(url) {
        return isWeb.test(url) && url.length <= maxAddressLength;
    }
    // Posts `url` unless it is the one this frame posted last.
    function post(url, currentTime) {
        if (!usable(url) || url === lastPosted)
            return;
        lastPosted = url;
        if (waitingStreams.length >= maxWaitingStreams)
            waitingStreams.shift();
        waitingStreams.push({
            event: 'detected',
            src: url,
            referer: location.origin,
            title: document.title || '',
            currentTime: position(currentTime)
        });
        sendStreams();
    }
    // A video is looked at again by every scan; only a new element or a
    // changed address can post. Its own media events (`fromEvent`) post it
    // unless it was the frame's last post.
    function reportVideo(video, fromEvent) {
        var url = absolute(video.currentSrc || video.src || '');
        if (!fromEvent && videoAddress.get(video) === url)
            return;
        videoAddress.set(video, url);
        post(url, video.currentTime);
    }
    function postSubs(entries) {
        var kept = [];
        for (var i = 0; i < entries.length; i++) {
            var url = entries[i].url;
            if (!url || url.length > maxAddressLength || seenSubs[url])
                continue;
            seenSubs[url] = true;
            kept.push({ url: url, label: entries[i].label });
        }
        if (!kept.length)
            return;
        send({ event: 'subtitles', subtitles: kept, referer: location.origin });
    }
    function firstTruthy(object, keys) {
        for (var i = 0; i < keys.length; i++) {
            if (object[keys[i]])
                return object[keys[i]];
        }
        return undefined;
    }
    function extractSubs(value, out, depth) {
        if (value === null || typeof value !== 'object' || depth > 6)
            return;
        if (Array.isArray(value)) {
            for (var i = 0; i < value.length; i++)
                extractSubs(value[i], out, depth + 1);
            return;
        }
        var url = firstTruthy(value, ['url', 'src', 'file', 'link']);
        if (typeof url === 'string' && isSub.test(url)) {
            var label = firstTruthy(value, ['lanName', 'languageName', 'language', 'label', 'name', 'lan', 'lang']);
            out.push({ url: url, label: label ? String(label) : '' });
        }
        var keys = Object.keys(value);
        for (var k = 0; k < keys.length; k++)
            extractSubs(value[keys[k]], out, depth + 1);
    }
    function textOf(value) {
        return String(value);
    }
    function postPlayError(error) {
        var name = error ? error.name : error;
        var message = error ? error.message : error;
        send({
            event: 'playError',
            src: '',
            referer: location.origin,
            errName: textOf(name),
            errMessage: textOf(message)
        });
    }

    // Requests the page makes.
    if (window.fetch) {
        var pageFetch = window.fetch;
        window.fetch = function () {
            var input = arguments[0];
            var url = '';
            try {
                url = absolute(input && input.url ? input.url : input);
            } catch (e) {}
            if (isStream.test(url))
                post(url, 0);
            if (isSub.test(url))
                postSubs([{ url: url, label: '' }]);
            var promise = pageFetch.apply(this, arguments);
            if (isCaptionRequest.test(url) && !isStream.test(url)) {
                try {
                    promise.then(function (response) {
                        var type = response.headers.get('content-type') || '';
                        // Only a JSON answer is cloned: a cloned video would be held whole.
                        if (type.toLowerCase().indexOf('json') < 0)
                            return;
                        return response.clone().json().then(function (data) {
                            var found = [];
                            extractSubs(data, found, 0);
                            if (found.length)
                                postSubs(found);
                        });
                    }).catch(function () {});
                } catch (e) {}
            }
            return promise;
        };
    }
    var pageOpen = XMLHttpRequest.prototype.open;
    XMLHttpRequest.prototype.open = function () {
        var url = '';
        try {
            url = arguments.length > 1 ? absolute(arguments[1]) : '';
        } catch (e) {}
        if (isStream.test(url))
            post(url, 0);
        if (isSub.test(url))
            postSubs([{ url: url, label: '' }]);
        return pageOpen.apply(this, arguments);
    };

    // The first video's state.
    setInterval(function () {
        var video = document.querySelector('video');
        if (!video)
            return;
        var key = video.readyState + '/' + video.networkState + '/' + (video.error ? video.error.code : '-');
        if (key === lastState)
            return;
        lastState = key;
        send({
            event: 'videoState',
            src: video.currentSrc || video.src || '',
            referer: location.origin,
            readyState: video.readyState,
            networkState: video.networkState,
            errorCode: video.error ? video.error.code : 0,
            title: ''
        });
    }, 2000);

    // Subtitle and caption tracks.
    setInterval(function () {
        var tracks = document.querySelectorAll('track');
        var found = [];
        for (var i = 0; i < tracks.length; i++) {
            var track = tracks[i];
            var src = absolute(track.src || '');
            if (!src || !isWeb.test(src))
                continue;
            if (track.kind !== 'subtitles' && track.kind !== 'captions')
                continue;
            found.push({ url: src, label: track.label || track.srclang || '' });
        }
        if (found.length)
            postSubs(found);
    }, 3000);

    // Refused play() calls; the page still sees the refusal.
    var pagePlay = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
        var result;
        try {
            result = pagePlay.apply(this, arguments);
        } catch (error) {
            postPlayError(error);
            throw error;
        }
        if (result && typeof result.catch === 'function') {
            result.catch(function (error) {
                postPlayError(error);
            });
        }
        return result;
    };

    function onMediaEvent(event) {
        if (event.target && event.target.tagName === 'VIDEO')
            reportVideo(event.target, true);
    }
    document.addEventListener('loadedmetadata', onMediaEvent, true);
    document.addEventListener('play', onMediaEvent, true);

    // Players whose media waits for a gesture fire neither event.
    setInterval(function () {
        var videos = document.querySelectorAll('video');
        for (var i = 0; i < videos.length; i++)
            reportVideo(videos[i]);
    }, 1500);
}
