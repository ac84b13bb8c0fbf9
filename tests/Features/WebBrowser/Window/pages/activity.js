// Notes by the clock each time the page runs: an animation frame, a timer's
// tick, a step of its media. A covered
// page runs nothing, so a test asks afterwards what ran while it was
// covered: ranBetween(from, to) puts the counts between the two moments
// (milliseconds since the epoch) in `activity.asked`, which the page's
// report carries. When the engine tells the document it freezes, only what
// ran after that moment counts (a freeze may come after `from`).
var activity = { frames: [], ticks: [], media: [], asked: null, frozenAt: 0 };
document.addEventListener('freeze', function () {
  activity.frozenAt = Date.now();
});
function noteActivity(kind) {
  var list = activity[kind];
  list.push(Date.now());
  if (list.length > 4000)
    list.splice(0, 2000);
}
function ranBetween(from, to) {
  var asked = {};
  if (activity.frozenAt > from && activity.frozenAt < to)
    from = activity.frozenAt + 1;
  ['frames', 'ticks', 'media'].forEach(function (kind) {
    asked[kind] = activity[kind].filter(function (at) { return at >= from && at <= to; }).length;
  });
  // For each medium, its last sample before `from` and its first after
  // `to`: the seconds it played and the clock's seconds between them.
  asked.moved = {};
  Object.keys(samples).forEach(function (name) {
    var before = null, after = null;
    samples[name].forEach(function (s) {
      if (s[0] <= from)
        before = s;
      else if (s[0] >= to && !after)
        after = s;
    });
    if (before && after)
      asked.moved[name] = { media: after[1] - before[1], clock: (after[0] - before[0]) / 1000 };
  });
  activity.asked = asked;
}
// The media's times by the clock, sampled at each tick of the page: how far
// a medium played over a stretch that the page did not see (frozen).
var samples = {};
function sampleMedia(name, media) {
  var list = samples[name] || (samples[name] = []);
  list.push([Date.now(), media.currentTime]);
  if (list.length > 4000)
    list.splice(0, 2000);
}
// A medium's time moved on since it was last seen.
function noteMedia(media) {
  var last = -1;
  media.addEventListener('timeupdate', function () {
    if (media.currentTime !== last && !media.paused)
      noteActivity('media');
    last = media.currentTime;
  });
}
