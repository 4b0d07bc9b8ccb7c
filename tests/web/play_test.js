// The game in Chromium, as a phone shows it: node play_test.js CASE, with
// SPELLSPIN_SERVER_PROGRAM (spellspin-server), SPELLSPIN_WEB_SITE (the build
// of make web) and SPELLSPIN_WEB_SHOTS (where the screenshots go).
'use strict';
const b = require('./browser');
const { whyNoTextIn } = require('./pictures');
const { check, screenshot, chooseEasy, startSoloGame, waitForBoard, waitForGameOver } = require('./steps');

const server = process.env.SPELLSPIN_SERVER_PROGRAM || b.fail('SPELLSPIN_SERVER_PROGRAM is not set');
const site = process.env.SPELLSPIN_WEB_SITE || b.fail('SPELLSPIN_WEB_SITE is not set');

// The slot of the tile showing `letters`, 1 to 12.
async function slotOf(page, kind, letters) {
  return b.waitFor(`the ${kind} tile "${letters}"`, async () => {
    for (let n = 1; n <= 12; n += 1) {
      if ((await b.probe(page, 'spellspin_probe_text', `${kind}_${n}_text`)) === letters) return n;
    }
    return 0;
  });
}

// Every tile's letters are drawn inside the tile, where the draw list puts it.
async function checkTileLetters(page, label) {
  for (const kind of ['onset', 'rime']) {
    for (let n = 1; n <= 12; n += 1) {
      const box = await b.boxOf(page, `${kind}_${n}_text`);
      check(box !== null, `${label}: ${kind}_${n}_text is not drawn`);
      const why = await whyNoTextIn(page, box);
      check(why === '', `${label}: ${kind}_${n} shows no letters: ${why}`);
    }
  }
}

const cases = {
  ...require('./menu_cases'),
  ...require('./score_cases'),
  ...require('./access_cases'),
  ...require('./measure_cases'),
  ...require('./update_cases'),
  ...require('./edge_cases'),
  ...require('./paint_cases'),
  ...require('./later_cases'),

  // Portrait phone: the menu, a word made by taps, the tiles drawn, a
  // practice game played to its end.
  async phone(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    await screenshot(page, 'phone-first-run');
    await chooseEasy(page);
    await screenshot(page, 'phone-menu');
    await startSoloGame(page);
    await waitForBoard(page);
    await checkTileLetters(page, 'phone');
    await screenshot(page, 'phone-board');
    const before = await b.probe(page, 'spellspin_probe_text', 'score_text');
    await b.tap(page, `onset_${await slotOf(page, 'onset', 'sp')}`);
    await b.tap(page, `rime_${await slotOf(page, 'rime', 'ell')}`);
    const after = await b.waitFor('the score to change', async () => {
      const score = await b.probe(page, 'spellspin_probe_text', 'score_text');
      return score !== before ? score : null;
    });
    check(Number(after) > Number(before || 0), `making "spell" took the score from ${before} to ${after}`);
    await screenshot(page, 'phone-word-made');
    await waitForGameOver(page);
    await screenshot(page, 'phone-game-over');
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // Landscape: the board laid out across, every tile's letters drawn.
  async landscape(browser, origin) {
    const context = await browser.newContext(b.LANDSCAPE);
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await screenshot(page, 'landscape-menu');
    await startSoloGame(page);
    await waitForBoard(page);
    const onset = await b.boxOf(page, 'onset_1');
    check(onset.width > 0 && onset.left + onset.width <= 844, `onset_1 lies at ${JSON.stringify(onset)}`);
    await checkTileLetters(page, 'landscape');
    await screenshot(page, 'landscape-board');
    await context.close();
  },

  // The settings outlive a reload: the first-run question is answered once.
  async reload(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    let page = await b.openGame(context, origin);
    await chooseEasy(page);
    const stored = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('spellspin/')));
    check(stored.length > 0, 'nothing was written to localStorage');
    await page.reload();
    await b.waitFor('the game to play', async () => (await b.pageState(page)) === 'playing', 30000);
    // The menu asks its question as it starts, so once it is drawn the
    // question would be too.
    await b.waitFor('the menu', async () => (await b.boxOf(page, 'menuButtonOfflinePracticeImage')) !== null);
    check((await b.boxOf(page, 'dialog_message')) === null, 'the first-run question came again after a reload');
    await screenshot(page, 'phone-after-reload');
    await context.close();
  },

  // Once the service worker has the build, the game starts without a network.
  async offline(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await b.waitFor('the service worker to control the page', () =>
      page.evaluate(() => navigator.serviceWorker.controller !== null).then((yes) => yes ||
        page.reload().then(() => false)));
    await context.setOffline(true);
    await page.reload();
    await b.waitFor('the game to play', async () => (await b.pageState(page)) === 'playing', 30000);
    // The first load asked the first-run question and kept the asking.
    await b.waitFor('the menu', async () => (await b.boxOf(page, 'menuButtonOfflinePracticeImage')) !== null);
    await screenshot(page, 'phone-offline');
    await startSoloGame(page);
    await context.close();
  },

  // A page out of sight gets no animation frames, as a phone's browser does
  // with a tab in the background; when it returns, the time it was away is
  // not played: its first frame runs no update at all. The page's clock is
  // moved an hour on while it is hidden, so no real time need pass; without
  // the rule that frame would play the engine's most (five updates or more).
  async away(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await startSoloGame(page);
    await waitForBoard(page);
    const before = await page.evaluate(() => {
      window.heldFrames = [];
      window.ownFrame = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => { window.heldFrames.push(callback); return 0; };
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
      const now = performance.now.bind(performance);
      performance.now = () => now() + 3600 * 1000;
      return Number(Module.ccall('spellspin_probe_updates', 'string', [], []));
    });
    const after = await page.evaluate(() => new Promise((resolve) => {
      const run = SpellSpinPage.frame;
      SpellSpinPage.frame = () => {
        const sleep = run();
        SpellSpinPage.frame = run;
        resolve(Number(Module.ccall('spellspin_probe_updates', 'string', [], [])));
        return sleep;
      };
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
      window.requestAnimationFrame = window.ownFrame;
      document.dispatchEvent(new Event('visibilitychange'));
      for (const callback of window.heldFrames) window.requestAnimationFrame(callback);
    }));
    check(after === before, `the first frame back played ${after - before} updates of the hour away`);
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // A full storage is a log line, and the game plays on with its settings
  // for the visit.
  async refusedStorage(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    await context.addInitScript(() => {
      Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
    });
    const lines = [];
    const page = await context.newPage();
    page.on('console', (message) => lines.push(message.text()));
    await page.goto(`${origin}/play/`);
    await b.waitFor('the game to play', async () => (await b.pageState(page)) === 'playing', 30000);
    await chooseEasy(page);
    check(lines.some((l) => l.includes("storage refused a write")), `no log line of the refusal: ${lines.join(' | ')}`);
    await startSoloGame(page);
    await context.close();
  },
};

(async () => {
  const name = process.argv[2];
  const run = cases[name] || b.fail(`no case ${name}; cases: ${Object.keys(cases).join(', ')}`);
  const started = await b.startServer(server, site);
  let browser = null;
  try {
    browser = await b.startBrowser();
    await run(browser.browser, started.origin, started);
    console.log(`${name}: passed`);
  } finally {
    if (browser) await browser.stop();
    await started.stop();
  }
})().catch((error) => {
  console.error(`${process.argv[2]}: FAILED: ${error.message}`);
  process.exit(1);
});
