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

    // Each stream address is posted once per frame; a video is posted again
    // when its address changes. A busy page (dozens of previews) would
    // otherwise post the same addresses on every scan, and the application's
    // budget for the kind would drop its film among them.
    var postedStreams = Object.create(null);
    var videoAddress = new WeakMap();
    // Posts of streams wait their turn at this many a second, under the
    // application's budget for the kind, so none of a page's many is lost.
    var streamsPerSecond = 20;
    var streamTurns = streamsPerSecond;
    var waitingStreams = [];
    // At most this many wait: a page that requests new addresses without
    // end loses the rest, and a video beyond them is looked at again at the
    // next scan.
    var maxWaitingStreams = 200;
    var refillPending = false;
    var seenSubs = {};
    var lastState = '';

    function send(message) {
        try {
            deliver(message);
        } catch (e) {}
    }
    // The address as the engine will request it: resolved against the
    // document, so a player that passes "/media/index.m3u8?token=…" is
    // found; empty when it does not resolve.
    function absolute(url) {
        if (url === undefined || url === null || url === '')
            return '';
        try {
            return new PageURL(String(url), document.baseURI).href;
        } catch (e) {
            return '';
        }
    }
    function position(value) {
        return typeof value === 'number' && !isNaN(value) ? value : 0;
    }
    function sendStreams() {
        while (waitingStreams.length && streamTurns > 0) {
            streamTurns--;
            send(waitingStreams.shift());
        }
        if (streamTurns < streamsPerSecond && !refillPending) {
            refillPending = true;
            setTimeout(function () {
                refillPending = false;
                streamTurns = streamsPerSecond;
                sendStreams();
            }, 1000);
        }
    }
    function postStream(url, currentTime) {
        postedStreams[url] = true;
        waitingStreams.push({
            event: 'detected',
            src: url,
            referer: location.origin,
            title: document.title || '',
            currentTime: position(currentTime)
        });
        sendStreams();
    }
    // A stream the page requests.
    function post(url, currentTime) {
        url = url || '';
        if (!isWeb.test(url) || postedStreams[url] || waitingStreams.length >= maxWaitingStreams)
            return;
        postStream(url, currentTime);
    }
    function reportVideo(video) {
        var url = absolute(video.currentSrc || video.src || '');
        var before = videoAddress.get(video);
        if (url === before)
            return;
        // A video seen for the first time with an address already posted
        // adds nothing; one that changed back to it is playing it again.
        var isNew = isWeb.test(url) && !(before === undefined && postedStreams[url]);
        if (isNew && waitingStreams.length >= maxWaitingStreams)
            return;
        videoAddress.set(video, url);
        if (isNew)
            postStream(url, video.currentTime);
    }
    function postSubs(entries) {
        var kept = [];
        for (var i = 0; i < entries.length; i++) {
            var url = entries[i].url;
            if (!url || seenSubs[url])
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
            reportVideo(event.target);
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
