// What the first screen does not need comes after it is drawn: the half of
// the game's code the menu never runs (spellspin.deferred.wasm), the other
// screens' layouts and the word list. The game screen waits for all of it at
// the page's gate (later_files_gate.cpp), which asks laterState each frame.
var SpellSpinLater = {
  FILES: ['words.txt', 'screens/Game.json', 'screens/GameOver.json'],
  // 'unasked', 'fetching', 'here' or 'failed' (with its reason).
  state: 'unasked',
  problem: '',
  deferred: null,

  fetch: function () {
    var later = SpellSpinLater;
    if (later.state === 'fetching' || later.state === 'here') return;
    later.state = 'fetching';
    SpellSpinPage.fetching += 1;
    var files = later.FILES.map(function (name) {
      return later.fetched(name).then(function (reply) {
        return reply.arrayBuffer();
      }).then(function (bytes) {
        FS.writeFile('/Resources/' + name, new Uint8Array(bytes));
      });
    });
    files.push(later.deferred ? Promise.resolve() :
      later.fetched('spellspin.deferred.wasm').then(WebAssembly.compileStreaming).then(later.join));
    Promise.all(files).then(function () {
      later.state = 'here';
    }, function (error) {
      later.state = 'failed';
      later.problem = error.message;
    }).finally(function () {
      SpellSpinPage.fetching -= 1;
      SpellSpinPage.wake();
    });
  },

  // A file of the build's own: its answer, or the reason it did not come.
  fetched: function (name) {
    return fetch(name).then(function (reply) {
      if (!reply.ok) throw new Error(name + ': HTTP ' + reply.status);
      return reply;
    });
  },

  // The deferred code's functions take their places in the running code's
  // table as it is instantiated, once.
  join: function (module) {
    var later = SpellSpinLater;
    if (!later.deferred) later.deferred = new WebAssembly.Instance(module, {primary: Module.asm});
    return later.deferred;
  },

  // 0: here; 1: still coming (fetched now if it was not asked for yet);
  // 2: it could not be fetched, which the player is told; asking again
  // fetches it again.
  laterState: function () {
    var later = SpellSpinLater;
    if (later.state === 'here') {
      later.notice(null);
      return 0;
    }
    if (later.state === 'failed') {
      later.state = 'unasked';
      later.notice('Spell Spin could not fetch the rest of the game (' + later.problem +
        '). Check the connection and try again.');
      return 2;
    }
    later.fetch();
    later.notice('Fetching the rest of the game…');
    return 1;
  },

  notice: function (text) {
    var notice = document.getElementById('later');
    if (!notice) return;
    notice.hidden = text === null;
    if (text !== null) notice.textContent = text;
  }
};

// A deferred function called before its half has come (a tap in the first
// moments): that half is fetched and joined at once, the only way a call can
// go on. Its time is kept for the tests. When it cannot come (the network
// went), the call is cut off half-way, so the game stops there and says why
// rather than run its next frame on half-changed state.
Module['loadSplitModule'] = function (file) {
  SpellSpinLater.joinedEarlyMs = performance.now();
  var xhr = new XMLHttpRequest();
  var failure = null;
  try {
    xhr.open('GET', file, false);
    xhr.overrideMimeType('text/plain; charset=x-user-defined');
    xhr.send(null);
    if (xhr.status !== 200) failure = file + ': HTTP ' + xhr.status;
  } catch (error) {
    failure = file + ': ' + error.message;
  }
  if (failure !== null) {
    var why = 'the rest of the game could not be fetched (' + failure.replace(/^[^ ]*\//, '') + ')';
    SpellSpinPage.frame = null;
    SpellSpinLater.notice(null);
    Module.onAbort(why + '. Check the connection and reload the page.');
    throw new Error(why);
  }
  var text = xhr.responseText;
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i) & 0xff;
  var module = new WebAssembly.Module(bytes);
  return [SpellSpinLater.join(module), module];
};

// A page the service worker keeps has the whole build at hand, and may be
// offline, where a deferred call could not fetch its half at once (the
// worker answers no synchronous request): both halves are read from its
// cache and joined before the game starts.
Module['instantiateWasm'] = function (imports, done) {
  var kept = 'serviceWorker' in navigator && navigator.serviceWorker.controller !== null;
  var fetched = SpellSpinLater.fetched;
  var deferred = kept ? fetched('spellspin.deferred.wasm').then(WebAssembly.compileStreaming) : null;
  WebAssembly.instantiateStreaming(fetched('spellspin.wasm'), imports).then(function (result) {
    if (!deferred) return result;
    return deferred.then(function (module) {
      SpellSpinLater.deferred = new WebAssembly.Instance(module, {primary: result.instance.exports});
      return result;
    });
  }).then(function (result) {
    done(result.instance, result.module);
  }, function (error) {
    SpellSpinPage.fail('the game\'s code could not be loaded (' + error.message + ')');
  });
  return {};
};
