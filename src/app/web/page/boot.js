// What the page sets up before spellspin.js: the module's error reporting and
// the service worker. A file of its own, as the page's security policy runs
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
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    console.warn('spellspin: the game will not start offline (' + error.message + ')');
  });
}
