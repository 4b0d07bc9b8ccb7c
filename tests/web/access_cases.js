// Every player: the game played with the keyboard alone, then through
// Chromium's accessibility tree alone (what a screen reader finds and
// presses), and an axe-core scan of each screen.
'use strict';
const fs = require('fs');
const b = require('./browser');
const { contrastOnPlate } = require('./pictures');
const { check, screenshot } = require('./steps');

const DESKTOP = { viewport: { width: 1280, height: 800 } };

// The page's accessible copy of the screen: each part's kind, name and
// object, and which one has the game's focus.
function mirror(page) {
  return page.evaluate(() => Array.from(document.querySelectorAll('#mirror > *')).map((e) => ({
    kind: e.tagName.toLowerCase(),
    name: e.tagName === 'INPUT' ? e.getAttribute('aria-label') : e.textContent,
    id: e.dataset.object,
    focused: e.dataset.focused === 'true',
  })));
}

async function waitForMirror(page, what, test, timeoutMs = 15000) {
  return b.waitFor(what, async () => {
    const parts = await mirror(page);
    return test(parts) ? parts : null;
  }, timeoutMs);
}

const focusedId = async (page) => ((await mirror(page)).find((p) => p.focused) || {}).id;

async function key(page, name) {
  await page.keyboard.press(name);
  await b.twoFrames(page);
}

// The text of the mirror's part for an object.
const textOf = async (page, id) => ((await mirror(page)).find((p) => p.id === id) || {}).name;

// What the live regions say, in order, from now on.
function recordAnnouncements(page) {
  return page.evaluate(() => {
    // What they said before the test listened (the first-run question) counts too.
    window.said = ['polite', 'assertive'].map((id) => `${id}: ${document.getElementById(id).textContent}`)
      .filter((line) => !line.endsWith(': '));
    for (const id of ['polite', 'assertive']) {
      new MutationObserver(() => {
        const text = document.getElementById(id).textContent;
        if (text) window.said.push(`${id}: ${text}`);
      }).observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
    }
  });
}

// Picks a tile from the keyboard: its letters jump to the first tile they
// begin, Tab walks on to the tile of exactly those letters (a replaced tile
// may deal "ink" before "in"), Enter picks it (and again holds it). A tile's
// name is its letters, then its points.
async function pick(page, letters, hold = false) {
  await page.keyboard.type(letters);
  await b.twoFrames(page);
  const focusedLetters = async () => (await textOf(page, await focusedId(page))).split(' ')[0];
  let name = await focusedLetters();
  check(name.startsWith(letters), `typing "${letters}" went to "${name}"`);
  for (let n = 0; n < 30 && name !== letters; n += 1) {
    await key(page, 'Tab');
    name = await focusedLetters();
  }
  check(name === letters, `Tab from the typed letters never reached "${letters}": "${name}"`);
  await key(page, 'Enter');
  if (hold) await key(page, 'Enter');
}

module.exports = {
  // The first-run question, the menu, a game with both title words, the
  // game's end and a saved score, with nothing but keys; the focus shows in
  // the mirror, where a screen reader follows it.
  async keysGame(browser, origin) {
    const context = await browser.newContext(DESKTOP);
    const page = await b.openGame(context, origin);
    await recordAnnouncements(page);
    await waitForMirror(page, 'the first-run question', (parts) => parts.some((p) => p.name === 'easy'));
    await key(page, 'Enter');  // its first answer has the focus
    await b.waitFor('the easy difficulty', async () =>
      (await page.evaluate(() => localStorage.getItem('spellspin/proMode'))) === 'i0');
    await key(page, 'p');  // the first control whose text begins with "p"
    check((await focusedId(page)) === 'menuButtonOfflinePracticeImage', `"p" went to ${await focusedId(page)}`);
    await screenshot(page, 'keys-menu-focus');
    await key(page, 'Enter');
    await waitForMirror(page, 'the board', (parts) => parts.some((p) => p.id === 'onset_12'));
    // The countdown before the first tap ends with its overlay.
    await b.waitFor('the countdown to end', async () => (await b.boxOf(page, 'overlayObj')) === null, 20000);
    await pick(page, 'sp', true);
    await pick(page, 'ell');
    await pick(page, 'in');  // the held onset makes a second word
    await b.waitFor('the title words scored', async () => (await textOf(page, 'score_text')) === '30');
    await screenshot(page, 'keys-board-focus');
    // The first game's guide, which stands the clock, is skipped by keys too.
    await waitForMirror(page, 'the guide', (parts) => parts.some((p) => p.id === 'guideSkipButton'));
    for (let n = 0; n < 40 && (await focusedId(page)) !== 'guideSkipButton'; n += 1) await key(page, 'Tab');
    check((await focusedId(page)) === 'guideSkipButton', `Tab never reached the guide's skip: ${await focusedId(page)}`);
    await key(page, 'Enter');
    await waitForMirror(page, 'the guide to close', (parts) => !parts.some((p) => p.id === 'guideSkipButton'));
    // Escape asks before leaving; Escape again plays on.
    await key(page, 'Escape');
    await waitForMirror(page, 'the question', (parts) => parts.some((p) => p.name === 'Keep playing'));
    await key(page, 'Escape');
    await waitForMirror(page, 'the board again', (parts) => parts.some((p) => p.id === 'onset_1'));
    await b.probe(page, 'spellspin_probe_time_scale', 40);
    await waitForMirror(page, 'the game-over screen', (parts) => parts.some((p) => p.id === 'nameInput'), 30000);
    await b.probe(page, 'spellspin_probe_time_scale', 1);
    for (let n = 0; n < 4 && (await focusedId(page)) !== 'nameInput'; n += 1) await key(page, 'Tab');
    check((await focusedId(page)) === 'nameInput', `Tab never reached the name: ${await focusedId(page)}`);
    await page.keyboard.type('Kim');
    await key(page, 'Tab');
    check((await focusedId(page)) === 'saveOfflineButton', `Tab from the name went to ${await focusedId(page)}`);
    await key(page, 'Enter');
    const stored = () => page.evaluate(() => Object.keys(localStorage).filter((k) => /HighScore1/.test(k))
      .map((k) => `${k}=${localStorage.getItem(k)}`).join(' '));
    await b.waitFor('the saved score', async () => /HighScore1name=tKim/.test(await stored()), 5000)
      .catch(async () => b.fail(`the score was not saved: ${await stored()}; ${JSON.stringify(await mirror(page))}`));
    // What a screen reader heard of the game, in the order it was said.
    const said = await page.evaluate(() => window.said);
    console.log(`keysGame: the live regions said:\n  ${said.join('\n  ')}`);
    const heard = said.join('\n');
    for (const line of ['assertive: first run. choose difficulty level (easy, hard)', 'polite: spell, 3 points',
      'spin, 3 points', 'Title bonus, 24 points', '50 seconds left',
      'assertive: Leave this game? The game ends here and its score is not kept. (Leave, Keep playing)',
      '5 seconds left', 'polite: 1 second left', 'Game over: 30 points']) {
      check(heard.includes(line), `the live regions never said "${line}":\n${heard}`);
    }
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // Chromium's accessibility tree alone: the canvas is named, each button
  // is found by its role and name and pressed as a screen reader presses it.
  async accessibilityTree(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    const cdp = await context.newCDPSession(page);
    const tree = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes.filter((n) => !n.ignored);
    const find = (what, test) => b.waitFor(what, async () => (await tree()).find(test) || null);
    const press = async (role, name) => {
      // A tab of a set is a toggle button to the accessibility tree.
      const roles = role === 'button' ? ['button', 'toggleButton'] : [role];
      const node = await find(`a ${role} named "${name}"`, (n) => n.role && roles.includes(n.role.value) &&
        n.name && n.name.value === name);
      const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
      await cdp.send('Runtime.callFunctionOn', { objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
      await b.twoFrames(page);
    };
    const game = await find('the game', (n) => n.role && n.role.value === 'image');
    check(/Spell Spin/.test(game.name.value), `the canvas is named "${game.name.value}"`);
    await press('button', 'easy');
    await press('button', 'play');
    await find('the board', (n) => n.role && n.role.value === 'button' && /^sp\b/.test(n.name.value));
    check(await page.evaluate(() => document.documentElement.lang) === 'en', 'the page is not in English');
    await press('button', 'home');
    await press('button', 'settings');
    await find('the settings page', (n) => n.role && n.role.value === 'button' && n.name.value === 'how to play');
    // The score page's tabs say which one is open: pressed, and the open one
    // cannot be pressed again.
    await press('button', 'settings page home');
    await press('button', 'high scores');
    const state = (n, name) => ((n.properties || []).find((p) => p.name === name) || { value: {} }).value.value;
    const tab = (name, pressed) => find(`the ${name} tab ${pressed ? '' : 'not '}pressed`, (n) => n.role &&
      ['button', 'toggleButton'].includes(n.role.value) && n.name && n.name.value === name &&
      String(state(n, 'pressed')) === String(pressed) && Boolean(state(n, 'disabled')) === pressed);
    await tab('offline', true);
    await tab('online', false);
    await press('button', 'online');
    await tab('online', true);
    await tab('offline', false);
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await cdp.detach();
    await context.close();
  },

  // A system that asks for calm motion or more contrast starts the game
  // with them; one that asks for nothing leaves both off.
  async systemPreferences(browser, origin) {
    for (const [options, calm, contrast] of [[{ reducedMotion: 'reduce' }, 'i1', null],
      [{ forcedColors: 'active' }, null, 'i1'], [{}, null, null]]) {
      const context = await browser.newContext({ ...DESKTOP, ...options });
      const page = await b.openGame(context, origin);
      const stored = await page.evaluate(() => [localStorage.getItem('spellspin/reduced_motion'),
        localStorage.getItem('spellspin/high_contrast')]);
      check(stored[0] === calm && stored[1] === contrast,
        `with ${JSON.stringify(options)} the game stored calm motion ${stored[0]}, high contrast ${stored[1]}`);
      await context.close();
    }
    // The browser's own font-size preference (Chromium's "very large" is
    // 24 px, "large" 20 px) starts larger text; the default 16 px leaves it unset.
    for (const [standard, stored] of [[24, 'i150'], [20, 'i125'], [16, null]]) {
      const context = await browser.newContext(DESKTOP);
      const page = await b.openGame(context, origin, async (fresh) => {
        const session = await context.newCDPSession(fresh);
        await session.send('Page.enable');
        await session.send('Page.setFontSizes', { fontSizes: { standard, fixed: 13 } });
      });
      const size = await page.evaluate(() => localStorage.getItem('spellspin/text_size'));
      check(size === stored, `with a font size of ${standard} px the game stored text size ${size}`);
      await context.close();
    }
  },

  // A player whose system asks for more contrast (forced colours, or
  // prefers-contrast, which Chromium's own emulation sets) gets the game's
  // high contrast, and the page paints it: each text of the menu and its
  // settings page on a plate of one colour, its letters 7:1 or more from it.
  async highContrastPixels(browser, origin) {
    const texts = {
      menu: ['menuButtonOfflinePracticeText', 'menuButtonDailySoloText', 'menuButtonHighScoresText',
        'menuButtonThemesText', 'loginBtnText', 'jewelsText'],
      settings: ['settingsTitleText', 'highContrastLabel', 'highContrastText', 'resetText'],
    };
    const asks = {
      'forced colours': [{ forcedColors: 'active' }, async () => {}],
      'prefers-contrast: more': [{}, async (page) => {
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-contrast', value: 'more' }] });
      }],
    };
    for (const [how, [options, prepare]] of Object.entries(asks)) {
      const context = await browser.newContext({ ...b.PHONE, ...options });
      const page = await b.openGame(context, origin, prepare);
      await waitForMirror(page, 'the first-run question', (parts) => parts.some((p) => p.name === 'easy'));
      await key(page, 'Enter');
      await waitForMirror(page, 'the menu', (parts) => parts.some((p) => p.id === 'settingsButton'));
      for (const [screen, names] of Object.entries(texts)) {
        if (screen === 'settings') {
          await b.tap(page, 'settingsButton');
          await waitForMirror(page, 'the settings page', (parts) => parts.some((p) => p.id === 'highContrastButton'));
          check((await b.probe(page, 'spellspin_probe_text', 'highContrastText')) === 'on',
            `${how}: the settings page shows high contrast off`);
        }
        await b.twoFrames(page);
        for (const name of names) {
          const text = await b.probe(page, 'spellspin_probe_plate', name);
          check(text !== '', `${how}: ${name} has no plate`);
          const [left, top, width, height] = text.split(' ').map(Number);
          const seen = await contrastOnPlate(page, { left, top, width, height });
          check(seen.letters * 50 > seen.area, `${how}: no letters on the plate of ${name} (${seen.letters} of ${seen.area})`);
          check(seen.ratio >= 7, `${how}: ${name} stands ${seen.ratio.toFixed(2)}:1 from its plate #${seen.plate}`);
        }
      }
      await screenshot(page, `high-contrast-${how.replace(/[^a-z]+/g, '-')}`);
      await context.close();
    }
  },

  // axe-core over the menu, its pages, a dialog, the board and the
  // game-over screen: no serious or critical violation.
  async axeScan(browser, origin) {
    const source = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    const scan = async (screen) => {
      await b.twoFrames(page);
      if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(source);
      const found = await page.evaluate(async () => (await window.axe.run(document)).violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      check(found.length === 0, `${screen}: ${found.join('; ')}`);
    };
    await waitForMirror(page, 'the first-run question', (parts) => parts.some((p) => p.name === 'easy'));
    await scan('the first-run question');
    await key(page, 'Enter');
    await waitForMirror(page, 'the menu', (parts) => parts.some((p) => p.id === 'settingsButton'));
    await scan('the menu');
    for (const pageButton of ['settingsButton', 'menuButtonHighScoresImage', 'menuButtonThemesImage', 'languageButton']) {
      await b.tap(page, pageButton);
      await scan(`the page of ${pageButton}`);
      await key(page, 'Escape');
    }
    await b.tap(page, 'menuButtonOfflinePracticeImage');
    await waitForMirror(page, 'the board', (parts) => parts.some((p) => p.id === 'onset_12'));
    await scan('the board');
    // The first game after the first-run question teaches the board.
    await waitForMirror(page, 'the guide', (parts) => parts.some((p) => p.id === 'guideSkipButton'));
    await scan('the guide');
    await b.tap(page, 'guideSkipButton');
    await key(page, 'Escape');
    await scan('the leave question');
    await key(page, 'Escape');
    await b.probe(page, 'spellspin_probe_time_scale', 40);
    await waitForMirror(page, 'the game-over screen', (parts) => parts.some((p) => p.id === 'newGameButton'), 30000);
    await b.probe(page, 'spellspin_probe_time_scale', 1);
    await scan('the game-over screen');
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },
};
