// What the browser tests and benchmarks share: spellspin-server on loopback
// serving the browser build, Debian's Chromium driven by playwright-core,
// and the probes the page answers. Whatever is started here is stopped here.
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

function fail(message) {
  throw new Error(message);
}

function findOnPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (_) { /* not here */ }
    }
  }
  return null;
}

// spellspin-server --web SITE on a free loopback port (or on `listen`, to
// serve a site anew at the same origin), with a database and a mail outbox
// of its own.
async function startServer(serverProgram, site, listen = '127.0.0.1:0') {
  if (!fs.existsSync(path.join(site, 'index.html'))) fail(`no browser build in ${site}: run make web`);
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'spellspin-web-'));
  const outbox = path.join(data, 'outbox');
  const child = spawn(serverProgram, ['--listen', listen, '--db', path.join(data, 'server.sqlite3'),
    '--outbox', outbox, '--web', site], { stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  const origin = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`spellspin-server did not start:\n${output}`)), 20000);
    const read = (chunk) => {
      output += chunk;
      const found = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(output);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    };
    child.stdout.on('data', read);
    child.stderr.on('data', read);
    child.on('exit', (code) => reject(new Error(`spellspin-server ended with ${code}:\n${output}`)));
  });
  return {
    origin,
    outbox,
    stop: async () => {
      child.removeAllListeners('exit');
      const ended = new Promise((resolve) => child.on('exit', resolve));
      child.kill('SIGTERM');
      await ended;
      fs.rmSync(data, { recursive: true, force: true });
    },
  };
}

// Chromium headless; playwright gives each launch a fresh profile of its
// own. Chromium's background services are off: they open connections of
// their own, which a closed network refuses. A benchmark may add switches.
async function startBrowser(extraArgs = []) {
  let playwright;
  try {
    playwright = require('playwright-core');
  } catch (_) {
    fail('playwright-core is missing: npm ci in tests/web (CTest does it in its web_npm step)');
  }
  const executablePath = findOnPath(['chromium', 'chromium-browser']);
  if (!executablePath) fail('Chromium is not installed: run scripts/setup-deps.sh');
  const browser = await playwright.chromium.launch({
    executablePath,
    // Chromium's sandbox cannot start as root; for anyone else it stays on.
    chromiumSandbox: process.getuid() !== 0,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', ...extraArgs],
  });
  return {
    browser,
    stop: () => browser.close(),
  };
}

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const LANDSCAPE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// A page of the game, loaded and showing its first screen; page errors and
// what the page's security policy refused fail the test.
// `prepare`, when given, sets the page up before the game loads.
async function openGame(context, origin, prepare) {
  const page = await context.newPage();
  if (prepare) await prepare(page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // What the server's Content-Security-Policy blocks shows as a console error.
  page.on('console', (message) => {
    if (message.type() === 'error' && /Content Security Policy/.test(message.text())) errors.push(message.text());
  });
  page.errors = errors;
  await page.goto(`${origin}/play/`);
  const state = await waitFor('the page to load', async () => {
    const now = await pageState(page);
    return now !== 'loading' && now;
  }, 30000);
  if (state !== 'playing') fail(`the game did not start: ${await page.textContent('#status')}`);
  return page;
}

// The page's state: loading, playing or failed. Read through the driver
// rather than with a polled page function, which Playwright compiles from a
// string in the page and the page's security policy refuses.
function pageState(page) {
  return page.evaluate(() => document.body.dataset.state);
}

function probe(page, name, ...args) {
  return page.evaluate(([fn, values]) => Module.ccall(fn, fn === 'spellspin_probe_time_scale' ? null : 'string',
    values.map((v) => (typeof v === 'number' ? 'number' : 'string')), values), [name, args]);
}

// The box an object is drawn in, in the page's CSS pixels; null when not drawn.
async function boxOf(page, name) {
  const text = await probe(page, 'spellspin_probe_box', name);
  if (!text) return null;
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const [left, top, width, height] = text.split(' ').map(Number);
  return { left: left / ratio, top: top / ratio, width: width / ratio, height: height / ratio };
}

async function waitFor(what, check, timeoutMs = 15000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) fail(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The picture stands: the page has gone to sleep and asks for no frames
// until something changes.
function settled(page) {
  return waitFor('the picture to stand', () => page.evaluate(() => SpellSpinPage.sleeping !== null));
}

// A finger's tap in the middle of an object, as the touch screen sends it.
async function tap(page, name) {
  const box = await waitFor(`${name} to be drawn`, () => boxOf(page, name));
  await page.touchscreen.tap(box.left + box.width / 2, box.top + box.height / 2);
  // The frame after the tap has handled it.
  await twoFrames(page);
}

// From now on, counts the game's frames in window.gameFrames.
function countGameFrames(page) {
  return page.evaluate(() => {
    window.gameFrames = 0;
    const run = SpellSpinPage.frame;
    SpellSpinPage.frame = () => { window.gameFrames += 1; return run(); };
  });
}

// Once `count` of the browser's animation frames have come: its own beat at
// the display's rate, whether the game asks for frames or not.
function animationFrames(page, count) {
  return page.evaluate((n) => new Promise((resolve) => {
    const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
    step(n);
  }), count);
}

// The next two frames have drawn what the input before them changed.
function twoFrames(page) {
  return animationFrames(page, 2);
}

// One finger laid on the glass at `from`, slid in steps to `to` and lifted
// (CSS pixels), as a phone reports it.
async function drag(page, from, to, steps = 8) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  await touch('touchStart', from.x, from.y);
  for (let i = 1; i <= steps; i += 1) {
    await touch('touchMove', from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await twoFrames(page);
  }
  await touch('touchEnd');
  await twoFrames(page);
  await cdp.detach();
}

module.exports = { fail, findOnPath, startServer, startBrowser, openGame, pageState, probe, boxOf, waitFor, settled, tap,
  drag, animationFrames, twoFrames, countGameFrames, PHONE, LANDSCAPE, execFileSync };
