// Runs before the game's own code in the page (emscripten's --pre-js): the arguments from the
// address, the canvas in device pixels, the stored progress in IndexedDB, sound after the first
// touch, shared pictures as downloads, and what the page shows when the game ends.
/* global Module, FS, IDBFS, ENV, addRunDependency, removeRunDependency, callMain */

var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  'use strict';
  var page = window.glamorettePage || {};
  var query = new URLSearchParams(window.location.search);
  var DATA = '/data';
  var SHARED = '/shared';

  // The game's screen is the viewport in device pixels, so it lays itself out for this very
  // shape, as it does for a phone's screen. The game stands upright: a viewport wider than the
  // widest screen it is drawn for (a tablet's 3:4) gets the game at that shape in its middle,
  // the page's own backdrop beside it, rather than its pictures stretched sideways.
  var WIDEST = 3 / 4;
  function canvasBox() {
    var ratio = window.devicePixelRatio || 1;
    var cssW = window.innerWidth, cssH = window.innerHeight;
    var w = Math.min(cssW, cssH * WIDEST);
    return { left: (cssW - w) / 2, width: w, height: cssH,
             pixelsW: Math.max(1, Math.round(w * ratio)), pixelsH: Math.max(1, Math.round(cssH * ratio)) };
  }
  function screenSize() {
    var box = canvasBox();
    return box.pixelsW + 'x' + box.pixelsH;
  }
  function placeCanvas() {
    var box = canvasBox();
    var root = document.documentElement.style;
    root.setProperty('--game-left', box.left + 'px');
    root.setProperty('--game-width', box.width + 'px');
  }

  function gameArguments() {
    var args = ['--data', DATA, '--assets', '/assets', '--screen', screenSize(), '--zoom', '1'];
    args.push('--ads', query.get('ads') === 'test' ? 'test' : 'none');
    if (query.has('demo')) args.push('--demo');
    var seed = query.get('seed');
    if (seed !== null && /^[0-9]+$/.test(seed)) args.push('--seed', seed);
    return args;
  }

  // Frames one after another as fast as the page draws them, not at the display's pace (the
  // tests' demo): the game plays the same, as its time is counted in frames.
  Module.glamoretteUnpaced = query.has('unpaced');

  Module.canvas = document.getElementById('canvas');
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) {
    // The game's log lines are notes, not failures; a failure comes as an exception.
    console.log(text);
  };
  Module.noInitialRun = true;
  Module.locateFile = function (path) { return path; };

  // The progress: IndexedDB behind the data folder, read before the game starts and written
  // back whenever the settings file changes.
  var storageRefused = false;
  var syncing = false;
  var syncAgain = false;
  function refused(error) {
    if (storageRefused) return;
    storageRefused = true;
    console.warn('glamorette: the browser refused to store the progress (' + error + '); playing on without it');
  }
  // IndexedDB writes land a moment later, so a reload right after a level opened could lose it:
  // the settings file is also mirrored into localStorage, which writes before it returns, and the
  // newer of the two copies is the one the game starts from.
  var MIRROR = 'glamorette-settings';
  function mirrorSettings() {
    try {
      var path = DATA + '/settings.txt';
      var text = FS.readFile(path, { encoding: 'utf8' });
      localStorage.setItem(MIRROR, JSON.stringify({ mtime: FS.stat(path).mtime.getTime(), text: text }));
    } catch (e) { /* no file yet, or no localStorage: IndexedDB alone */ }
  }
  function restoreMirror() {
    var saved = null;
    try { saved = JSON.parse(localStorage.getItem(MIRROR) || 'null'); } catch (e) { saved = null; }
    if (!saved || typeof saved.text !== 'string') return;
    var path = DATA + '/settings.txt';
    var stored = -1;
    try { stored = FS.stat(path).mtime.getTime(); } catch (e) { stored = -1; }
    if (saved.mtime <= stored) return;
    FS.writeFile(path, saved.text);
    persist();
  }

  // One write to IndexedDB at a time; a change during one is sent right after it.
  function persist() {
    mirrorSettings();
    if (storageRefused) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) refused(error);
      if (syncAgain) { syncAgain = false; persist(); }
    });
  }
  Module.glamorettePersist = persist;

  var settingsStamp = null;
  function watchSettings() {
    var path = DATA + '/settings.txt';
    var stamp = null;
    try {
      var st = FS.stat(path);
      stamp = st.mtime.getTime() + ':' + st.size;
    } catch (e) { stamp = null; }
    if (stamp !== settingsStamp) {
      settingsStamp = stamp;
      if (stamp !== null) persist();
    }
  }

  // Shared pictures land in a folder of their own; each new one is offered to the player.
  var offered = {};
  function offerShared() {
    var names;
    try { names = FS.readdir(SHARED); } catch (e) { return; }
    names.forEach(function (name) {
      if (name === '.' || name === '..' || offered[name]) return;
      offered[name] = true;
      var bytes = FS.readFile(SHARED + '/' + name);
      var type = /\.png$/i.test(name) ? 'image/png' : 'application/octet-stream';
      var blob = new Blob([bytes], { type: type });
      var file = null;
      try { file = new File([blob], name, { type: type }); } catch (e) { file = null; }
      if (file && navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file], title: 'Glamorette' }).catch(function () { download(blob, name); });
      } else {
        download(blob, name);
      }
    });
  }
  function download(blob, name) {
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  }

  // The assets come in packages (host/web/pack_assets.py): the first before the game starts, the
  // others one after another in the background. The game asks how far a screen's packages are
  // (engine/platform/Arrivals.h) and waits on its loading screen until they are all there.
  var ASSETS = '/assets';
  var packages = [];
  var packagesByName = {};
  var screens = {};
  function received(p) { return p.written ? p.bytes : Math.min(p.received, p.bytes - 1); }
  Module.glamoretteArrived = function (group) {
    var needs = screens[group];
    if (!needs) return 1;
    var have = 0, total = 0;
    needs.forEach(function (name) {
      var p = packagesByName[name];
      if (!p) return;
      have += received(p);
      total += p.bytes;
    });
    return total > 0 ? have / total : 1;
  };
  Module.glamoretteAllArrived = false;

  function writePackage(p, bytes) {
    p.files.forEach(function (entry) {
      var path = ASSETS + '/' + entry[0];
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(entry[1], entry[1] + entry[2]));
    });
    p.written = true;
  }

  // Fetches one package, counting its bytes as they come; a failed fetch is tried again a little
  // later (a phone's link comes and goes), with one console line the first time.
  function fetchPackage(p, onProgress) {
    return fetch(p.url).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) { return new Uint8Array(buffer); });
      }
      var reader = response.body.getReader();
      var bytes = new Uint8Array(p.bytes);
      var at = 0;
      function more() {
        return reader.read().then(function (chunk) {
          if (chunk.done) return bytes.subarray(0, at);
          if (at + chunk.value.length > bytes.length) {
            var bigger = new Uint8Array(at + chunk.value.length);
            bigger.set(bytes.subarray(0, at));
            bytes = bigger;
          }
          bytes.set(chunk.value, at);
          at += chunk.value.length;
          p.received = at;
          if (onProgress) onProgress(at, p.bytes);
          return more();
        });
      }
      return more();
    }).then(function (bytes) {
      if (bytes.length !== p.bytes) throw new Error('got ' + bytes.length + ' of ' + p.bytes + ' bytes');
      writePackage(p, bytes);
    }).catch(function (error) {
      p.received = 0;
      if (!p.warned) {
        p.warned = true;
        console.warn('glamorette: the package ' + p.url + ' did not arrive (' + error + '); trying again');
      }
      return new Promise(function (done) { setTimeout(done, 2000); }).then(function () {
        return fetchPackage(p, onProgress);
      });
    });
  }

  function fetchTheRest() {
    var next = packages.filter(function (p) { return !p.written; })[0];
    if (!next) {
      Module.glamoretteAllArrived = true;
      return;
    }
    fetchPackage(next).then(fetchTheRest);
  }

  function fetchFirstPackage() {
    addRunDependency('glamorette-assets');
    function index() {
      return fetch('packages.json', { cache: 'no-cache' }).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.json();
      }).catch(function (error) {
        console.warn('glamorette: the asset index did not arrive (' + error + '); trying again');
        return new Promise(function (done) { setTimeout(done, 2000); }).then(index);
      });
    }
    index().then(function (site) {
      screens = site.screens || {};
      packages = site.packages.map(function (p) {
        var entry = { name: p.name, url: p.url, bytes: p.bytes, files: p.files, received: 0, written: false };
        packagesByName[p.name] = entry;
        return entry;
      });
      return fetchPackage(packages[0], function (done, total) {
        if (page.progress) page.progress(done, total);
      });
    }).then(function () {
      removeRunDependency('glamorette-assets');
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(fetchFirstPackage);
  Module.preRun.push(function () {
    ENV.SDL_VIDEODRIVER = 'emscripten';
    ENV.DISPLAY = 'browser';
    ENV.HOME = '/home/web_user';
    ENV.XDG_PICTURES_DIR = SHARED;
    FS.mkdir(SHARED);
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('glamorette-storage');
    FS.syncfs(true, function (error) {
      if (error) refused(error);
      restoreMirror();
      removeRunDependency('glamorette-storage');
    });
  });

  // The game lays itself out for one screen shape at its start: a new shape (the phone turned,
  // the window resized) starts it again for that shape, the progress kept.
  var startedShape = null;
  var reshapeTimer = null;
  window.addEventListener('resize', function () {
    if (startedShape === null) return;
    clearTimeout(reshapeTimer);
    reshapeTimer = setTimeout(function () {
      if (screenSize() === startedShape || query.has('demo')) return;
      watchSettings();
      persist();
      setTimeout(function () { window.location.reload(); }, 300);
    }, 400);
  });

  // The browser's back gesture (or button) is the phone's back key. The page keeps an entry of
  // its own in the history to catch it; browsers let back skip an entry made without a touch, so
  // it is made (again) at the next touch, click or key.
  var backArmed = false;
  function armBack() {
    if (backArmed) return;
    backArmed = true;
    history.pushState({ glamorette: 'back' }, '');
  }
  function catchBack() {
    ['touchend', 'mouseup', 'keyup'].forEach(function (kind) {
      document.addEventListener(kind, armBack, true);
    });
    window.addEventListener('popstate', function () {
      backArmed = false;
      // As the key itself comes: SDL reads the window's key events.
      ['keydown', 'keyup'].forEach(function (type) {
        window.dispatchEvent(new KeyboardEvent(type, { key: 'Escape', code: 'Escape', keyCode: 27, which: 27 }));
      });
    });
  }

  Module.onRuntimeInitialized = function () {
    catchBack();
    startedShape = screenSize();
    placeCanvas();
    setInterval(function () { watchSettings(); offerShared(); }, 250);
    if (page.started) page.started();
    // The rest comes while the home screen plays.
    setTimeout(fetchTheRest, 0);
    callMain(gameArguments());
  };

  var ended = false;
  function end(status) {
    if (ended) return;
    ended = true;
    watchSettings();
    persist();
    if (page.ended) page.ended(status);
  }
  Module.onExit = end;
  // With the loop handing frames back to the browser, main's return reaches no exit handler:
  // the window driver says when the game's window has gone.
  Module.glamoretteWindowClosed = function () { end(0); };
  Module.onAbort = function (what) {
    if (page.ended) page.ended(-1, what);
  };

})();

// Browsers hold sound until the page has been touched. SDL's audio asks emscripten for this
// helper (newer emscriptens have it): resume its context at the first touch, click or key.
// eslint-disable-next-line no-unused-vars
var autoResumeAudioContext = function (context) {
  ['touchstart', 'touchend', 'mousedown', 'pointerdown', 'keydown'].forEach(function (kind) {
    document.addEventListener(kind, function () {
      if (context.state === 'suspended') context.resume();
    }, true);
  });
};

// SDL's audio calls its mixing function through this helper, which emscripten 3.1.6 leaves
// out of a build that does not ask for it by a name the build's shell would expand.
// eslint-disable-next-line no-unused-vars
var dynCall = function (signature, pointer, args) {
  return wasmTable.get(pointer).apply(null, args || []);
};
