// Figures of the browser build in headless Chromium, each beside a minimal
// emscripten canvas page (bench/web/minimal) measured in the same run:
// - the bytes on the wire before the first frame, and until the service
//   worker holds the whole build, counted by a TLS proxy in front of
//   spellspin-server (so the browser asks for brotli, as over HTTPS);
// - the time from navigation to the first drawn frame;
// - the frame spacing (p50, p95, max) while a game is played by touch, the
//   taps sent as the touch screen sends them;
// - the browser's time at a still menu, the game's own frame function, and
//   the page's memory after one game.
//   NODE_PATH=<npm ci of tests/web>/node_modules SPELLSPIN_SERVER_PROGRAM=build/release/server/spellspin-server \
//   SPELLSPIN_WEB_SITE=build/web/test-site node bench/web/measure.js (scripts/build-web.sh --test-build)
// SPELLSPIN_WEB_SHIPPED_SITE=build/web/site has the first visits load the
// build players get, without the test build's probes; the played game needs
// the probes, so it is always the test build's. SPELLSPIN_BENCH_LOAD_ONLY=1
// stops after the first visits.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const https = require('https');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const b = require('../../tests/web/browser');

const server = process.env.SPELLSPIN_SERVER_PROGRAM || b.fail('SPELLSPIN_SERVER_PROGRAM is not set');
const site = process.env.SPELLSPIN_WEB_SITE || b.fail('SPELLSPIN_WEB_SITE is not set');
const shippedSite = process.env.SPELLSPIN_WEB_SHIPPED_SITE || site;
const runs = Number(process.env.SPELLSPIN_BENCH_RUNS || 5);

function kib(bytes) { return `${(bytes / 1024).toFixed(1)} KiB`; }
function kb(bytes) { return `${(bytes / 1000).toFixed(1)} kB`; }

function quantile(values, q) {
  const sorted = [...values].sort((x, y) => x - y);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * q))];
}
const median = (values) => quantile(values, 0.5);

// The minimal page, built with the same emcc and flags for size as the game.
function buildMinimalPage() {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'spellspin-minimal-'));
  const source = path.join(__dirname, 'minimal');
  for (const name of ['index.html', 'page.css']) fs.copyFileSync(path.join(source, name), path.join(out, name));
  execFileSync('emcc', ['-Os', '-sENVIRONMENT=web', path.join(source, 'minimal.c'), '-o', path.join(out, 'minimal.js')],
    { env: { ...process.env, NODE_PATH: '/usr/share/nodejs' }, stdio: 'inherit' });
  return out;
}

// HTTPS on loopback in front of the server, with a certificate made for the
// run: it counts what each answer puts on the wire (status line, headers and
// body as the server coded it) and when its request came.
async function startCountingProxy(upstream) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'spellspin-proxy-'));
  const key = path.join(dir, 'key.pem');
  const cert = path.join(dir, 'cert.pem');
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', key, '-out', cert, '-days', '1',
    '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1'], { stdio: 'ignore' });
  const target = new URL(upstream);
  const agent = new http.Agent({ keepAlive: true });
  const answers = [];
  const proxy = https.createServer({ key: fs.readFileSync(key), cert: fs.readFileSync(cert) }, (request, reply) => {
    const answer = { path: request.url, at: Date.now(), bytes: 0 };
    answers.push(answer);
    const forward = http.request({ host: target.hostname, port: target.port, path: request.url, method: request.method,
      headers: { ...request.headers, host: target.host }, agent }, (response) => {
      answer.status = response.statusCode;
      let head = `HTTP/1.1 ${response.statusCode} ${response.statusMessage}\r\n`;
      for (let i = 0; i < response.rawHeaders.length; i += 2) {
        head += `${response.rawHeaders[i]}: ${response.rawHeaders[i + 1]}\r\n`;
      }
      answer.bytes += head.length + 2;
      reply.writeHead(response.statusCode, response.statusMessage, response.rawHeaders);
      response.on('data', (chunk) => { answer.bytes += chunk.length; reply.write(chunk); });
      response.on('end', () => reply.end());
    });
    forward.on('error', () => reply.destroy());
    request.pipe(forward);
  });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  return {
    origin: `https://127.0.0.1:${proxy.address().port}`,
    answers,
    stop: () => new Promise((resolve) => {
      agent.destroy();
      proxy.closeAllConnections();
      proxy.close(resolve);
      fs.rmSync(dir, { recursive: true, force: true });
    }),
  };
}

const CONTEXT = { ...b.PHONE, ignoreHTTPSErrors: true };

function sumOf(answers) {
  return { bytes: answers.reduce((sum, a) => sum + a.bytes, 0), requests: answers.length };
}

// One first visit: the first frame's time, what came before it, and what came
// until the service worker was ready (the whole build cached for offline).
async function firstVisit(browser, proxy, path_, waitForWorker) {
  const context = await browser.newContext(CONTEXT);
  const page = await context.newPage();
  const from = proxy.answers.length;
  await page.goto(`${proxy.origin}${path_}`);
  const ms = await b.waitFor('the first frame', () => page.evaluate(() =>
    window.SpellSpinPage && SpellSpinPage.firstFrameMs), 30000);
  const frameAt = await page.evaluate(() => performance.timeOrigin + SpellSpinPage.firstFrameMs);
  const beforeList = proxy.answers.slice(from).filter((a) => a.at <= frameAt);
  const before = sumOf(beforeList);
  let all = null;
  if (waitForWorker) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The install has fetched every file once the worker is active.
    all = sumOf(proxy.answers.slice(from));
  }
  await context.close();
  return { ms, before, beforeList, all };
}

// The words on the board: an onset and a rime tile that make one.
function readWords() {
  const file = path.join(__dirname, '..', '..', 'Resources', 'words.txt');
  return new Set(fs.readFileSync(file, 'utf8').split('\n').filter((line) => line && !line.startsWith('#')));
}

async function findWord(page, words) {
  const texts = await page.evaluate(() => {
    const read = (name) => Module.ccall('spellspin_probe_text', 'string', ['string'], [name]);
    const out = { onset: [], rime: [] };
    for (let n = 1; n <= 12; n += 1) {
      out.onset.push(read(`onset_${n}_text`));
      out.rime.push(read(`rime_${n}_text`));
    }
    return out;
  });
  for (let i = 0; i < 12; i += 1) {
    for (let j = 0; j < 12; j += 1) {
      if (words.has(texts.onset[i] + texts.rime[j])) return [i + 1, j + 1];
    }
  }
  return null;
}

// A solo game played by touch for `playMs`: the page keeps the time of each
// game frame, and the spacing counts only frames that asked for the next one
// at once (a still picture sleeps, which is no dropped frame).
async function playedGame(browser, origin, playMs) {
  const context = await browser.newContext(b.PHONE);
  const page = await b.openGame(context, origin);
  await b.tap(page, 'dialog_button_1');
  await b.tap(page, 'menuButtonOfflinePracticeImage');
  await b.waitFor('the board', async () => (await b.boxOf(page, 'onset_12_text')) !== null, 20000);
  await b.waitFor('the countdown to end', async () => (await b.boxOf(page, 'overlayObj')) === null, 20000);
  if ((await b.boxOf(page, 'guideSkipButton')) !== null) await b.tap(page, 'guideSkipButton');
  const boxes = {};
  for (let n = 1; n <= 12; n += 1) {
    boxes[`onset_${n}`] = await b.boxOf(page, `onset_${n}`);
    boxes[`rime_${n}`] = await b.boxOf(page, `rime_${n}`);
  }
  await page.evaluate(() => {
    window.frameSpacing = [];
    window.frameCost = [];
    window.frameShare = [];
    const run = SpellSpinPage.frame;
    let last = null;
    SpellSpinPage.frame = () => {
      const now = performance.now();
      if (last !== null) window.frameSpacing.push(now - last);
      const sleep = run();
      window.frameCost.push(performance.now() - now);
      // The part of the canvas this frame painted (the test build's probe).
      window.frameShare.push(Number(Module.ccall('spellspin_probe_painted_share', 'string', [], [])));
      last = sleep <= 0 ? now : null;
      return sleep;
    };
  });
  const cdp = await context.newCDPSession(page);
  const touch = async (name) => {
    const box = boxes[name];
    const x = box.left + box.width / 2;
    const y = box.top + box.height / 2;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await page.waitForTimeout(60);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(180);
  };
  const words = readWords();
  const until = Date.now() + playMs;
  let made = 0;
  while (Date.now() < until) {
    const word = await findWord(page, words);
    if (word) {
      await touch(`onset_${word[0]}`);
      await touch(`rime_${word[1]}`);
      made += 1;
    } else {
      await page.waitForTimeout(200);
    }
  }
  const spacing = await page.evaluate(() => window.frameSpacing);
  // The frame function with the canvas calls it makes, as the page runs it.
  const cost = await page.evaluate(() => window.frameCost);
  const share = await page.evaluate(() => window.frameShare);
  const [frameMs, frames] = (await b.probe(page, 'spellspin_probe_frame_times')).split(' ').map(Number);
  await b.probe(page, 'spellspin_probe_time_scale', 40);
  await b.waitFor('the game-over screen', async () =>
    (await b.probe(page, 'spellspin_probe_screen')) === 'Game Over', 30000);
  await b.probe(page, 'spellspin_probe_time_scale', 1);
  await b.twoFrames(page);
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('Performance.enable');
  const metrics = await cdp.send('Performance.getMetrics');
  const jsHeap = metrics.metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  const wasmMemory = await page.evaluate(() => HEAPU8.length);
  await context.close();
  return { spacing, cost, share, made, frameMs, frames, jsHeap, wasmMemory };
}

// The minimal page's frame spacing: a canvas filled each animation frame,
// the whole of it, as the page of a game that repaints everything would.
async function minimalSpacing(browser, origin, playMs) {
  const context = await browser.newContext(b.PHONE);
  const page = await context.newPage();
  await page.goto(`${origin}/play/`);
  await b.waitFor('the first frame', () => page.evaluate(() => window.SpellSpinPage && SpellSpinPage.firstFrameMs));
  const spacing = await page.evaluate((ms) => new Promise((resolve) => {
    const canvas = document.getElementById('game');
    const c = canvas.getContext('2d');
    const out = [];
    let last = null;
    const until = performance.now() + ms;
    const step = (now) => {
      if (last !== null) out.push(now - last);
      last = now;
      c.fillStyle = `hsl(${(now / 10) % 360}, 40%, 20%)`;
      c.fillRect(0, 0, canvas.width, canvas.height);
      if (now < until) requestAnimationFrame(step); else resolve(out);
    };
    requestAnimationFrame(step);
  }), playMs);
  await context.close();
  return spacing;
}

// The browser's main-thread time over 10 s at a still menu, and the game
// frames run in it: a page that asked for every animation frame would spend
// about a third of a second there for the animation frames alone.
async function idleMenu(browser, origin) {
  const context = await browser.newContext(b.PHONE);
  const page = await b.openGame(context, origin);
  await b.tap(page, 'dialog_button_1');
  await page.waitForTimeout(2000);
  await b.countGameFrames(page);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const taskSeconds = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await taskSeconds();
  await page.waitForTimeout(10000);
  const taskMs = (await taskSeconds() - before) * 1000;
  const frames = await page.evaluate(() => window.gameFrames);
  await context.close();
  return { taskMs, frames };
}

function spacingLine(values) {
  return `p50 ${median(values).toFixed(1)} ms, p95 ${quantile(values, 0.95).toFixed(1)} ms, ` +
    `max ${Math.max(...values).toFixed(1)} ms of ${values.length} frames`;
}

function wireLine(sum) { return `${kb(sum.bytes)} in ${sum.requests} requests`; }

(async () => {
  console.log(`first visits load ${shippedSite === site ? 'the test build' : 'the build players get'} (${shippedSite})`);
  for (const name of ['spellspin.wasm', 'spellspin.deferred.wasm', 'spellspin.js', 'spellspin.data', 'words.txt']) {
    const file = path.join(shippedSite, name);
    if (!fs.existsSync(file)) continue;
    const bytes = fs.readFileSync(file);
    const brotli = fs.existsSync(`${file}.br`) ? fs.statSync(`${file}.br`).size : 0;
    console.log(`${name}: ${kib(bytes.length)} raw, ${kib(zlib.gzipSync(bytes, { level: 9 }).length)} gzipped, ` +
      `${kib(brotli)} brotli`);
  }
  const minimalSite = buildMinimalPage();
  const game = await b.startServer(server, site);
  const shipped = shippedSite === site ? game : await b.startServer(server, shippedSite);
  const minimal = await b.startServer(server, minimalSite);
  const gameProxy = await startCountingProxy(shipped.origin);
  const minimalProxy = await startCountingProxy(minimal.origin);
  // The proxy's certificate is the run's own: the service worker, which
  // Chromium registers only from a trusted origin, needs it taken.
  const browser = await b.startBrowser(['--ignore-certificate-errors']);
  try {
    // Loads of the two pages alternate, so a busy moment of the machine
    // falls on both alike.
    const visits = { game: [], minimal: [] };
    for (let i = 0; i < runs; i += 1) {
      visits.game.push(await firstVisit(browser.browser, gameProxy, '/play/', i === 0));
      visits.minimal.push(await firstVisit(browser.browser, minimalProxy, '/play/', false));
    }
    const firstMs = (list) => median(list.map((v) => v.ms));
    const times = (list) => list.map((v) => v.ms.toFixed(0)).join(', ');
    console.log(`navigation to first drawn frame: game median ${firstMs(visits.game).toFixed(0)} ms ` +
      `(${times(visits.game)}), minimal page median ${firstMs(visits.minimal).toFixed(0)} ms ` +
      `(${times(visits.minimal)}): ${(firstMs(visits.game) / firstMs(visits.minimal)).toFixed(2)}x`);
    console.log(`on the wire before the first frame (brotli over HTTPS): game ${wireLine(visits.game[0].before)}, ` +
      `minimal page ${wireLine(visits.minimal[0].before)}`);
    console.log(`on the wire until the service worker is ready: ${wireLine(visits.game[0].all)}`);
    for (const a of visits.game[0].beforeList) console.log(`  before the first frame: ${a.path} ${kb(a.bytes)}`);

    if (process.env.SPELLSPIN_BENCH_LOAD_ONLY) return;
    const playMs = Number(process.env.SPELLSPIN_BENCH_PLAY_MS || 8000);
    const played = await playedGame(browser.browser, game.origin, playMs);
    const anchor = await minimalSpacing(browser.browser, minimal.origin, playMs);
    console.log(`frame spacing while a game is played by touch (${played.made} words): ${spacingLine(played.spacing)}`);
    const whole = played.share.filter((v) => v >= 1).length;
    console.log(`canvas painted per frame: median ${(median(played.share) * 100).toFixed(1)} %, ` +
      `${whole} of ${played.share.length} frames whole`);
    console.log(`frame spacing of the minimal page filling its canvas each frame: ${spacingLine(anchor)}`);
    console.log(`game screen frame time (the frame function): median ${played.frameMs.toFixed(3)} ms of ` +
      `${played.frames} frames; with its canvas calls, as the page runs it: ${spacingLine(played.cost)}`);
    console.log(`after one game: JS heap ${kib(played.jsHeap)}, wasm memory ${kib(played.wasmMemory)}`);
    const idle = await idleMenu(browser.browser, game.origin);
    console.log(`still menu over 10 s: main thread busy ${idle.taskMs.toFixed(0)} ms, ${idle.frames} game frames`);
  } finally {
    await browser.stop();
    await gameProxy.stop();
    await minimalProxy.stop();
    await game.stop();
    if (shipped !== game) await shipped.stop();
    await minimal.stop();
    fs.rmSync(minimalSite, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(`measure: ${error.message}`);
  process.exit(1);
});
