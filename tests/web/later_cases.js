// What the first screen does not need comes after it: the deferred half of
// the game's code, the other screens' layouts and the word list. A game
// waits for them, says why, and says so when they cannot come.
'use strict';
const b = require('./browser');
const { check, chooseEasy, screenshot, waitForBoard } = require('./steps');


const laterNotice = (page) => page.evaluate(() => {
  const notice = document.getElementById('later');
  return notice.hidden ? null : notice.textContent;
});
const screenOf = (page) => b.probe(page, 'spellspin_probe_screen');

// The page's own record of its requests: nothing that comes later was asked
// for before the first frame, nor fetched at once by a call the first frame
// made into the deferred code.
async function checkAskedAfterTheFirstFrame(page, label) {
  const asked = await page.evaluate(() => ({
    first: SpellSpinPage.firstFrameMs,
    early: SpellSpinLater.joinedEarlyMs || null,
    later: performance.getEntriesByType('resource')
      .filter((e) => /words\.txt|screens\/|deferred\.wasm/.test(e.name)).map((e) => [e.name, e.startTime]),
  }));
  check(asked.early === null || asked.early > asked.first, `${label}: the first frame ran deferred code ` +
    `(at ${asked.early} ms, the frame at ${asked.first} ms): run tools/web/deferred_functions.js`);
  for (const name of ['words.txt', 'screens/Game.json', 'screens/GameOver.json', 'spellspin.deferred.wasm']) {
    check(asked.later.some(([url]) => url.endsWith(`/${name}`)), `${label}: ${name} was never asked for`);
  }
  for (const [name, at] of asked.later) {
    check(at >= asked.first, `${label}: ${name} was asked for at ${at} ms, before the first frame at ${asked.first} ms`);
  }
}

module.exports = {
  // The word list held back: a tap on Play waits, says so, and the game
  // opens as the list comes.
  async laterFiles(browser, origin) {
    const context = await browser.newContext({ ...b.PHONE, serviceWorkers: 'block' });
    let release = null;
    const held = new Promise((resolve) => { release = resolve; });
    await context.route(/\/words\.txt$/, async (route) => { await held; await route.continue(); });
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await b.tap(page, 'menuButtonOfflinePracticeImage');
    const waiting = await b.waitFor('the notice of what is coming', () => laterNotice(page));
    check(/Fetching the rest of the game/.test(waiting), `the notice says "${waiting}"`);
    check((await screenOf(page)) !== 'Game', 'the game opened without its word list');
    release();
    await b.waitFor('the game screen', async () => (await screenOf(page)) === 'Game');
    await waitForBoard(page);
    check((await laterNotice(page)) === null, 'the notice stays over the game');
    await checkAskedAfterTheFirstFrame(page, 'held word list');
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // The word list refused: Play says why and opens nothing; once the list
  // can come, Play fetches it again and the game opens.
  async laterFilesRefused(browser, origin) {
    const context = await browser.newContext({ ...b.PHONE, serviceWorkers: 'block' });
    let refuse = true;
    await context.route(/\/words\.txt$/, (route) => (refuse ? route.fulfill({ status: 503, body: '' }) : route.continue()));
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await b.waitFor('the later files to be fetched', () => page.evaluate(() => SpellSpinLater.state === 'failed'));
    await b.tap(page, 'menuButtonOfflinePracticeImage');
    const why = await b.waitFor('the notice of the failure', async () => {
      const text = await laterNotice(page);
      return text && /could not fetch/.test(text) ? text : null;
    });
    check(/words\.txt: HTTP 503/.test(why), `the notice says "${why}"`);
    await b.twoFrames(page);
    check((await screenOf(page)) !== 'Game', 'the game opened without its word list');
    refuse = false;
    await b.tap(page, 'menuButtonOfflinePracticeImage');
    await b.waitFor('the game screen', async () => (await screenOf(page)) === 'Game');
    await waitForBoard(page);
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // The deferred code held back while the menu is tapped: the code the tap
  // needs is fetched at once, the late copy is not joined twice, and a game
  // plays.
  async laterCodeEarly(browser, origin) {
    const context = await browser.newContext({ ...b.PHONE, serviceWorkers: 'block' });
    let release = null;
    const held = new Promise((resolve) => { release = resolve; });
    let asked = 0;
    await context.route(/\/spellspin\.deferred\.wasm$/, async (route) => {
      asked += 1;
      if (asked === 1) await held;
      await route.continue();
    });
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await b.waitFor('a deferred call to fetch its code at once', () => page.evaluate(() =>
      SpellSpinLater.joinedEarlyMs !== undefined));
    release();
    await b.waitFor('the later files', () => page.evaluate(() => SpellSpinLater.state === 'here'));
    check(asked === 2, `the deferred code was asked for ${asked} times`);
    await b.tap(page, 'menuButtonOfflinePracticeImage');
    await b.waitFor('the game screen', async () => (await screenOf(page)) === 'Game');
    await waitForBoard(page);
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // The deferred code refused while the menu is tapped: the call that needs
  // it cannot go on, so the game stops and says why, and runs no frame on
  // from the half-done one.
  async laterCodeRefused(browser, origin) {
    const context = await browser.newContext({ ...b.PHONE, serviceWorkers: 'block' });
    await context.route(/\/spellspin\.deferred\.wasm$/, (route) => route.fulfill({ status: 503, body: '' }));
    const page = await b.openGame(context, origin);
    await b.waitFor('the first-run question', async () => (await b.boxOf(page, 'dialog_message')) !== null);
    const button = await b.waitFor('the question\'s button', () => b.boxOf(page, 'dialog_button_1'));
    await page.touchscreen.tap(button.left + button.width / 2, button.top + button.height / 2);
    const why = await b.waitFor('the reason the game stopped', async () =>
      (await b.pageState(page)) === 'failed' && page.textContent('#status'));
    check(/stopped: the rest of the game could not be fetched \(spellspin\.deferred\.wasm: HTTP 503\)/.test(why) &&
      /reload/.test(why), `the page says "${why}"`);
    await screenshot(page, 'later-code-refused');
    check(page.errors.every((error) => /could not be fetched/.test(error)), `page errors: ${page.errors.join('; ')}`);
    // Frames counted from the stop (a slow menu frame may have run into the
    // deferred code before the tap), then the page woken as any input,
    // timer or fetch wakes it.
    await page.evaluate(() => {
      window.gameFrames = 0;
      const run = SpellSpinPage.frame;
      if (run) SpellSpinPage.frame = () => { window.gameFrames += 1; return run(); };
      SpellSpinPage.wake();
    });
    await b.twoFrames(page);
    check((await page.evaluate(() => window.gameFrames)) === 0, 'a frame ran on after the game stopped');
    await context.close();
  },
};
