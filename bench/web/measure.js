// Figures of the browser build in headless Chromium: the size of the wasm
// and the js, raw and gzipped as spellspin-server sends them; the time from
// navigation to the first drawn frame; the browser's time at a still menu;
// the median frame time of the game screen; the page's memory after one game.
//   NODE_PATH=<npm ci of tests/web>/node_modules SPELLSPIN_SERVER_PROGRAM=build/release/server/spellspin-server \
//   SPELLSPIN_WEB_SITE=build/web/test-site node bench/web/measure.js (scripts/build-web.sh --test-build)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const b = require('../../tests/web/browser');

const server = process.env.SPELLSPIN_SERVER_PROGRAM || b.fail('SPELLSPIN_SERVER_PROGRAM is not set');
const site = process.env.SPELLSPIN_WEB_SITE || b.fail('SPELLSPIN_WEB_SITE is not set');
const runs = Number(process.env.SPELLSPIN_BENCH_RUNS || 5);

function kib(bytes) { return `${(bytes / 1024).toFixed(1)} KiB`; }

function median(values) {
  const sorted = [...values].sort((x, y) => x - y);
  return sorted[Math.floor(sorted.length / 2)];
}

async function firstFrame(browser, origin) {
  const context = await browser.newContext(b.PHONE);
  const page = await context.newPage();
  await page.goto(`${origin}/play/`);
  const ms = await b.waitFor('the first frame', () => page.evaluate(() => SpellSpinPage.firstFrameMs), 30000);
  await context.close();
  return ms;
}

async function oneGame(browser, origin) {
  const context = await browser.newContext(b.PHONE);
  const page = await b.openGame(context, origin);
  await b.tap(page, 'dialog_button_1');
  await b.tap(page, 'menuButtonOfflinePracticeImage');
  await b.waitFor('the board', async () => (await b.boxOf(page, 'onset_12_text')) !== null, 20000);
  // The frames of the board as it plays: its clock, its hints, its taps.
  await page.waitForTimeout(4000);
  for (let n = 1; n <= 6; n += 1) {
    await b.tap(page, `onset_${n}`);
    await b.tap(page, `rime_${n}`);
  }
  await page.waitForTimeout(2000);
  const [frameMs, frames] = (await b.probe(page, 'spellspin_probe_frame_times')).split(' ').map(Number);
  await b.probe(page, 'spellspin_probe_time_scale', 40);
  await b.waitFor('the game-over screen', async () =>
    (await b.probe(page, 'spellspin_probe_screen')) === 'Game Over', 30000);
  await b.probe(page, 'spellspin_probe_time_scale', 1);
  await page.waitForTimeout(500);
  const cdp = await context.newCDPSession(page);
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('Performance.enable');
  const metrics = await cdp.send('Performance.getMetrics');
  const jsHeap = metrics.metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  const wasmMemory = await page.evaluate(() => HEAPU8.length);
  await context.close();
  return { frameMs, frames, jsHeap, wasmMemory };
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

(async () => {
  for (const name of ['spellspin.wasm', 'spellspin.js', 'spellspin.data']) {
    const bytes = fs.readFileSync(path.join(site, name));
    console.log(`${name}: ${kib(bytes.length)} raw, ${kib(zlib.gzipSync(bytes, { level: 9 }).length)} gzipped`);
  }
  const started = await b.startServer(server, site);
  const browser = await b.startBrowser();
  try {
    const firsts = [];
    for (let i = 0; i < runs; i += 1) firsts.push(await firstFrame(browser.browser, started.origin));
    console.log(`navigation to first drawn frame: median ${median(firsts).toFixed(0)} ms of ${runs} loads ` +
      `(${firsts.map((v) => v.toFixed(0)).join(', ')})`);
    const idle = await idleMenu(browser.browser, started.origin);
    console.log(`still menu over 10 s: main thread busy ${idle.taskMs.toFixed(0)} ms, ${idle.frames} game frames`);
    const game = await oneGame(browser.browser, started.origin);
    console.log(`game screen frame time (the frame function): median ${game.frameMs.toFixed(3)} ms of ${game.frames} frames`);
    console.log(`after one game: JS heap ${kib(game.jsHeap)}, wasm memory ${kib(game.wasmMemory)}`);
  } finally {
    await browser.stop();
    await started.stop();
  }
})().catch((error) => {
  console.error(`measure: ${error.message}`);
  process.exit(1);
});
