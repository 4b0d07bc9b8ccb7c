// Browser cases of what a played game leaves behind: the score saved under a
// typed name, the score table scrolled by the wheel and a finger, and the
// jewels won, still there after a reload.
'use strict';
const b = require('./browser');
const { picturePrint } = require('./pictures');
const {
  check, screenshot, chooseEasy, startSoloGame, waitForBoard, waitForGameOver, waitForText, checkInkIn,
  playUntilScore, keysFocused,
} = require('./steps');

async function openScoreTable(page) {
  await b.tap(page, 'menuButtonHighScoresImage');
  await b.waitFor('the score table', () => b.boxOf(page, 'dataTableHeader'));
}

async function backToMenu(page) {
  await b.tap(page, 'menuButton');
  await b.waitFor('the menu', async () => (await b.probe(page, 'spellspin_probe_screen')) === 'MainMenu');
}

async function reloadGame(page) {
  await page.reload();
  await b.waitFor('the game to play', async () => (await b.pageState(page)) === 'playing', 30000);
}

// An easy solo game played until it scores, then left to run out.
async function playedToGameOver(page) {
  await chooseEasy(page);
  await startSoloGame(page);
  await waitForBoard(page);
  const score = await playUntilScore(page, 1);
  await waitForGameOver(page);
  return score;
}

module.exports = {
  // The game-over screen's share: a browser without a share sheet puts the
  // result's line on the clipboard, and the button says so.
  async shareResult(browser, origin) {
    const context = await browser.newContext({ ...b.PHONE, permissions: ['clipboard-read', 'clipboard-write'] });
    const page = await b.openGame(context, origin);
    const score = await playedToGameOver(page);
    const sheet = await page.evaluate(() => typeof navigator.share === 'function');
    await b.tap(page, 'shareButton');
    await waitForText(page, 'shareText', sheet ? 'shared' : 'copied');
    if (!sheet) {
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      check(copied.startsWith(`Spell Spin solo (easy): ${score} point`), `the clipboard holds "${copied}"`);
    }
    await screenshot(page, 'phone-result-shared');
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // A name typed on the game-over screen through the page's keyboard, saved
  // with the score, and both shown in the local score table.
  async saveScore(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    const score = await playedToGameOver(page);
    await waitForText(page, 'scoreText', String(score));
    await b.tap(page, 'nameInput');
    check(await keysFocused(page), "the name field was tapped but the page's text input has no focus");
    await page.keyboard.type('Ann');
    await waitForText(page, 'nameInputText', 'Ann');
    await checkInkIn(page, 'nameInput');
    await screenshot(page, 'phone-name-typed');
    await b.tap(page, 'saveOfflineButton');
    await backToMenu(page);
    await openScoreTable(page);
    await waitForText(page, 'dataTableRow0Cell1', 'Ann');
    await waitForText(page, 'dataTableRow0Cell2', String(score));
    await checkInkIn(page, 'dataTableRow0Cell1');
    await checkInkIn(page, 'dataTableRow0Cell2');
    await screenshot(page, 'phone-score-saved');
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // Ten saved scores fill more than the table's view: a wheel notch moves
  // the rows up by one row, and a finger's drag by as far as it slid, none
  // of it taken by the browser for a gesture of its own.
  async scoreScrolling(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await page.evaluate(() => {
      for (let n = 1; n <= 10; n += 1) {
        localStorage.setItem(`spellspin/HighScore${n}score`, `i${1000 - 50 * n}`);
        localStorage.setItem(`spellspin/HighScore${n}name`, `tplayer${n}`);
      }
    });
    await reloadGame(page);
    await openScoreTable(page);
    await waitForText(page, 'dataTableRow9Cell1', 'player10');
    const table = await b.boxOf(page, 'dataTable');
    const header = await b.boxOf(page, 'dataTableHeader');
    const row = await b.boxOf(page, 'dataTableRow0');
    const pitch = (await b.boxOf(page, 'dataTableRow1')).top - row.top;
    // The rows' view: the table below its header.
    const top = header.top + header.height;
    const view = { left: table.left, top, width: table.width, height: table.top + table.height - top };
    const centre = { x: view.left + view.width / 2, y: view.top + view.height / 2 };
    const shown = await picturePrint(page, view);
    await screenshot(page, 'phone-table-top');

    // How far the browser says the wheel turned: a notch is 100 pixels of
    // it, however the emulated screen scales what the test sends.
    await page.evaluate(() => {
      window.wheeled = 0;
      document.getElementById('game').addEventListener('wheel', (e) => { window.wheeled += e.deltaY; });
    });
    await page.mouse.move(centre.x, centre.y);
    await page.mouse.wheel(0, 300);
    await b.twoFrames(page);
    const notches = await page.evaluate(() => window.wheeled / 100);
    const afterWheel = await b.boxOf(page, 'dataTableRow0');
    check(notches > 0.5 && Math.abs(row.top - afterWheel.top - notches * pitch) < 2,
      `${notches} wheel notches moved the first row from ${row.top} to ${afterWheel.top} (a row is ${pitch})`);
    check((await picturePrint(page, view)) !== shown, 'the rows moved but the table looks the same');
    await screenshot(page, 'phone-table-wheeled');

    const slide = 80;
    await b.drag(page, centre, { x: centre.x, y: centre.y - slide });
    const afterDrag = await b.boxOf(page, 'dataTableRow0');
    check(Math.abs(afterWheel.top - afterDrag.top - slide) < 2,
      `a ${slide}-pixel drag moved the first row from ${afterWheel.top} to ${afterDrag.top}`);
    check((await b.probe(page, 'spellspin_probe_text', 'text')) === '', 'the drag selected the row it began on');
    const headerAfter = await b.boxOf(page, 'dataTableHeader');
    check(headerAfter.top === header.top, `the header moved from ${header.top} to ${headerAfter.top}`);
    await screenshot(page, 'phone-table-dragged');

    // A keyboard's keys scroll the table too, with no field typed into.
    await page.keyboard.press('Home');
    await b.twoFrames(page);
    const atHome = await b.boxOf(page, 'dataTableRow0');
    check(Math.abs(atHome.top - row.top) < 1, `Home left the first row at ${atHome.top}, not at the top ${row.top}`);
    // (The arrows walk the focus, and the view follows it: the keyboard case.)
    await page.keyboard.press('PageDown');
    await b.twoFrames(page);
    const pageDown = (await b.boxOf(page, 'dataTableRow0')).top;
    check(pageDown < row.top, `Page Down left the first row at ${pageDown}`);
    await page.keyboard.press('End');
    await b.twoFrames(page);
    const atEnd = (await b.boxOf(page, 'dataTableRow0')).top;
    check(atEnd < pageDown, `End left the first row at ${atEnd}, above Page Down's ${pageDown}`);
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // The jewels a game wins are in the menu's count, and still are after a
  // reload.
  async reloadJewels(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await waitForText(page, 'jewelsText', '0');
    await startSoloGame(page);
    await waitForBoard(page);
    await playUntilScore(page, 50);
    await waitForGameOver(page);
    const total = await waitForText(page, 'jewelsText', (text) => Number(text) > 0);
    await screenshot(page, 'phone-jewels-won');
    await backToMenu(page);
    await waitForText(page, 'jewelsText', total);
    await reloadGame(page);
    await b.waitFor('the menu', async () => (await b.boxOf(page, 'menuButtonOfflinePracticeImage')) !== null);
    await waitForText(page, 'jewelsText', total);
    await checkInkIn(page, 'jewelsText');
    await screenshot(page, 'phone-jewels-after-reload');
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },
};
