// A new build while the game is open: it waits through a game, the next
// menu offers it, and the offer's button reloads into it.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const b = require('./browser');
const { check, screenshot, chooseEasy, startSoloGame, waitForBoard, waitForGameOver } = require('./steps');

const serverProgram = process.env.SPELLSPIN_SERVER_PROGRAM;
const site = process.env.SPELLSPIN_WEB_SITE;

// A copy of the build whose service worker names another cache: to the
// browser, the next build.
function nextBuild(folder) {
  fs.cpSync(site, folder, { recursive: true });
  const worker = path.join(folder, 'sw.js');
  const text = fs.readFileSync(worker, 'utf8');
  const next = text.replace(/var CACHE = 'spellspin-[^']*';/, "var CACHE = 'spellspin-next-build';");
  check(next !== text, 'the service worker names no cache to change');
  fs.writeFileSync(worker, next);
  fs.rmSync(`${worker}.br`, { force: true });
}

const noticeShown = (page) => page.evaluate(() => !document.getElementById('update').hidden);
const waitingWorker = (page) =>
  page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r !== undefined && r.waiting !== null));

module.exports = {
  async update(browser) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'spellspin-update-'));
    let server = await b.startServer(serverProgram, site);
    const context = await browser.newContext(b.PHONE);
    try {
      const page = await b.openGame(context, server.origin);
      await chooseEasy(page);
      await b.waitFor('the service worker to control the page', () =>
        page.evaluate(() => navigator.serviceWorker.controller !== null).then((yes) => yes ||
          page.reload().then(() => false)));
      await b.waitFor('the game to play', async () => (await b.pageState(page)) === 'playing', 30000);
      check(!(await noticeShown(page)), 'a notice of a new build with none waiting');
      await startSoloGame(page);
      await waitForBoard(page);

      // The next build on the same address, found while a game runs.
      nextBuild(path.join(work, 'site'));
      const listen = new URL(server.origin).host;
      await server.stop();
      server = await b.startServer(serverProgram, path.join(work, 'site'), listen);
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      await b.waitFor('the next build to wait', () => waitingWorker(page));
      check(!(await noticeShown(page)), 'the notice of a new build interrupted a game');

      // At the next menu the page says so, and its button reloads into it.
      await waitForGameOver(page);
      await b.waitFor('the notice of the new build', () => noticeShown(page));
      await screenshot(page, 'phone-update-waiting');
      const reloaded = page.waitForNavigation();
      await page.click('#update-reload');
      await reloaded;
      await b.waitFor('the game to play', async () => (await b.pageState(page)) === 'playing', 30000);
      check((await page.evaluate(() => caches.keys())).join() === 'spellspin-next-build',
        'the old build is still cached beside the new one');
      check(!(await noticeShown(page)), 'the notice stayed after the reload');
      check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    } finally {
      await context.close();
      await server.stop();
      fs.rmSync(work, { recursive: true, force: true });
    }
  },
};
