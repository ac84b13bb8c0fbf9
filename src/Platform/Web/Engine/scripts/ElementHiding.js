// Hides the elements an ad-block list names in this frame. The one judge of
// the list's hiding rules: it judges them against the frame's own address
// (and the top document's host for the domain lists) and adds a style sheet. A frame that
// cannot read the top document's address is of another origin and counts as
// a third-party frame. Runs in every frame at document creation, in a world
// of its own; a function expression the browser calls with the rules
// (ContentRuleList::hidingRulesJson).
function (rules) {
  'use strict';
  var href = String(location.href);
  var topHost = String(location.hostname).toLowerCase();
  var third = false;
  if (window.top !== window) {
    try {
      topHost = String(window.top.location.hostname).toLowerCase();
    } catch (e) {
      third = true;
      var origins = location.ancestorOrigins;
      if (origins && origins.length) {
        try { topHost = new URL(origins[origins.length - 1]).hostname.toLowerCase(); } catch (e2) {}
      }
    }
  }
  function inList(list) {
    return list.some(function (d) {
      if (d.charAt(0) !== '*') return topHost === d;
      var n = d.slice(1);
      return topHost === n || topHost.slice(-(n.length + 1)) === '.' + n;
    });
  }
  var css = '';
  rules.forEach(function (r) {
    if (r.loadTypes === 1 && third) return;
    if (r.loadTypes === 2 && !third) return;
    if (r.ifDomain.length && !inList(r.ifDomain)) return;
    if (r.unlessDomain.length && inList(r.unlessDomain)) return;
    try {
      if (!new RegExp(r.filter, r.caseSensitive ? '' : 'i').test(href)) return;
    } catch (e) { return; }
    css += r.selector + ' { display: none !important; }\n';
  });
  if (!css) return;
  try {
    var sheet = new CSSStyleSheet();
    sheet.replaceSync(css);
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([sheet]);
    return;
  } catch (e) {}
  var style = document.createElement('style');
  style.textContent = css;
  function attach() {
    var root = document.head || document.documentElement;
    if (!root) return false;
    root.appendChild(style);
    return true;
  }
  if (!attach()) {
    var observer = new MutationObserver(function () { if (attach()) observer.disconnect(); });
    observer.observe(document, { childList: true, subtree: true });
  }
}
