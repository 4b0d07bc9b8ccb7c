// What the page sets up before spellspin.js: the module's error reporting,
// the service worker and the notice of a new build. A file of its own, as the page's security policy runs
// no inline script.
var Module = {
  printErr: function (line) { console.warn(line); },
  onAbort: function (what) {
    var status = document.getElementById('status');
    status.textContent = 'Spell Spin stopped: ' + what;
    status.hidden = false;
    document.body.dataset.state = 'failed';
  }
};
if (!('WebAssembly' in window)) {
  document.getElementById('status').textContent = 'Spell Spin needs a browser with WebAssembly.';
}
// The service worker keeps the build for playing offline. A newer build it
// finds waits beside the running one (a game is never cut short by it): at
// the next menu the page says so and offers to reload into it.
var SpellSpinUpdate = {
  waiting: null,
  reloading: false,
  offer: function () {
    var notice = document.getElementById('update');
    var atMenu = document.body.dataset.state === 'playing' && document.body.dataset.screen !== 'Game';
    if (SpellSpinUpdate.waiting && atMenu) notice.hidden = false;
  },
  watch: function (registration) {
    function found(worker) {
      SpellSpinUpdate.waiting = worker;
      SpellSpinUpdate.offer();
    }
    // The first build a browser installs has nothing to replace.
    if (registration.waiting && navigator.serviceWorker.controller) found(registration.waiting);
    registration.addEventListener('updatefound', function () {
      var worker = registration.installing;
      worker.addEventListener('statechange', function () {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) found(worker);
      });
    });
  }
};
document.addEventListener('spellspin-screen', SpellSpinUpdate.offer);
document.getElementById('update-reload').addEventListener('click', function () {
  if (!SpellSpinUpdate.waiting) return;
  SpellSpinUpdate.reloading = true;
  SpellSpinUpdate.waiting.postMessage('activate');
});
// The service worker fetches the whole build, which is no part of the first
// screen: it is registered once the first game starts, or once the page has
// drawn its first screen, fetched that screen's art and gone idle.
var SpellSpinWorker = {
  registered: false,
  register: function () {
    if (SpellSpinWorker.registered || !('serviceWorker' in navigator)) return;
    SpellSpinWorker.registered = true;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (SpellSpinUpdate.reloading) window.location.reload();
    });
    navigator.serviceWorker.register('sw.js').then(SpellSpinUpdate.watch).catch(function (error) {
      console.warn('spellspin: the game will not start offline (' + error.message + ')');
    });
  },
  whenIdle: function () {
    var later = window.requestIdleCallback || function (then) { setTimeout(then, 200); };
    later(function () {
      if (window.SpellSpinPage && SpellSpinPage.fetching > 0) SpellSpinWorker.whenIdle();
      else SpellSpinWorker.register();
    }, {timeout: 2000});
  }
};
document.addEventListener('spellspin-screen', function () {
  if (document.body.dataset.screen === 'Game') SpellSpinWorker.register();
  else if (!SpellSpinWorker.registered) SpellSpinWorker.whenIdle();
}, {passive: true});
