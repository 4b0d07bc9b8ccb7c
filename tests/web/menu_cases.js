// Browser cases of the menu: the Chinese menu drawn in a font that has its
// characters, the page's keyboard for the input fields, and signing up by
// e-mail against the real server, confirmed through the link of its mail.
'use strict';
const fs = require('fs');
const path = require('path');
const b = require('./browser');
const { whyNoGlyphsFor } = require('./pictures');
const { check, screenshot, chooseEasy, waitForText, checkInkIn, keysFocused } = require('./steps');

async function openEmailPage(page) {
  await b.tap(page, 'menuButtonProfileImage');
  await b.tap(page, 'emailLoginButton');
  await b.waitFor('the e-mail page', () => b.boxOf(page, 'emailText'));
}

// Every text the canvas is asked to draw, with the font it is drawn in.
async function recordDrawnTexts(page) {
  await page.evaluate(() => {
    const ctx = SpellSpinPage.ctx;
    const fillText = ctx.fillText.bind(ctx);
    window.drawnTexts = [];
    ctx.fillText = (text, x, y) => {
      window.drawnTexts.push({ text, font: ctx.font });
      fillText(text, x, y);
    };
  });
}

// The confirmation mail the server wrote for `address`, once it is there.
function mailTo(outbox, address) {
  return b.waitFor(`the mail to ${address}`, () => {
    if (!fs.existsSync(outbox)) return null;
    for (const name of fs.readdirSync(outbox)) {
      const text = fs.readFileSync(path.join(outbox, name), 'utf8');
      if (text.includes(address)) return text;
    }
    return null;
  }, 20000);
}

module.exports = {
  // The language page's Chinese button: the menu's labels turn Chinese and
  // are drawn with real glyphs in the font the page names.
  async chinese(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await recordDrawnTexts(page);
    await b.tap(page, 'languageButton');
    await b.tap(page, 'chineseButton');
    const play = await waitForText(page, 'menuButtonOfflinePracticeText', (text) => /[\u4e00-\u9fff]/.test(text));
    const themes = await waitForText(page, 'menuButtonThemesText', (text) => /[\u4e00-\u9fff]/.test(text));
    await b.twoFrames(page);
    const drawn = await page.evaluate(() => window.drawnTexts);
    for (const text of [play, themes]) {
      const call = drawn.find((d) => d.text === text);
      check(call !== undefined, `"${text}" was never drawn; drawn: ${drawn.map((d) => d.text).join(' | ')}`);
      check(call.font.includes('WenQuanYi Micro Hei'), `"${text}" is drawn in ${call.font}`);
    }
    await checkInkIn(page, 'menuButtonOfflinePracticeText');
    await checkInkIn(page, 'menuButtonThemesText');
    const why = await whyNoGlyphsFor(page, play + themes);
    check(why === '', `the Chinese labels show no glyphs: ${why}`);
    await screenshot(page, 'phone-chinese-menu');
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // A still menu asks the browser for no animation frames: the game's
  // frames come only when a delayed call is due, at most ten a second
  // against sixty, and a tap wakes it for the very next animation frame.
  // They are counted over the browser's own frames (2 s at 60 Hz): a page
  // that never sleeps runs a game frame on each of them.
  async idle(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await b.settled(page);
    await b.countGameFrames(page);
    const browserFrames = 120;
    await b.animationFrames(page, browserFrames);
    const frames = await page.evaluate(() => window.gameFrames);
    // One in six at sixty a second; one in three leaves room for a loaded
    // machine's slower beat.
    check(frames >= 5 && frames <= browserFrames / 3,
      `the still menu ran ${frames} frames in ${browserFrames} of the browser's, not 5 to ${browserFrames / 3}`);
    await b.tap(page, 'settingsButton');
    check(await b.boxOf(page, 'settingsTitleText') !== null, 'the tap on a sleeping page was not answered at once');
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // A keyboard answers the first-run question with no field typed into:
  // Escape takes its last answer (hard), Enter its first (easy).
  async dialogKeys(browser, origin) {
    for (const [key, proMode] of [['Escape', 'i1'], ['Enter', 'i0']]) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
      const page = await b.openGame(context, origin);
      await b.waitFor('the first-run question', async () => (await b.boxOf(page, 'dialog_message')) !== null);
      await page.keyboard.press(key);
      await b.waitFor(`the question to close on ${key}`, async () => (await b.boxOf(page, 'dialog_message')) === null);
      const stored = await page.evaluate(() => localStorage.getItem('spellspin/proMode'));
      check(stored === proMode, `${key} stored the difficulty ${stored}, not ${proMode}`);
      check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
      await context.close();
    }
  },

  // A tap on an input field focuses the page's text input, so a phone shows
  // its keyboard; keys, Backspace and an input method's committed word reach
  // the field; a tap elsewhere takes the focus and the typing away.
  async keyboard(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await openEmailPage(page);
    check(!(await keysFocused(page)), 'the text input has the focus before any field was tapped');
    await b.tap(page, 'emailText');
    check(await keysFocused(page), "the address field was tapped but the page's text input has no focus");
    // An input method's list of words opens where the page's text input stands.
    const field = await b.boxOf(page, 'emailText');
    const keys = await page.evaluate(() => {
      const r = document.getElementById('keys').getBoundingClientRect();
      return { left: r.left, top: r.top };
    });
    check(Math.abs(keys.left - field.left) < 1 && Math.abs(keys.top - (field.top + field.height)) < 1,
      `the text input stands at ${keys.left}, ${keys.top}, not at the foot of the field ${JSON.stringify(field)}`);
    await page.keyboard.type('abd');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('c');
    await waitForText(page, 'emailText', 'abc');

    const cdp = await context.newCDPSession(page);
    const composing = () => b.probe(page, 'spellspin_probe_composing', 'emailText');
    await cdp.send('Input.imeSetComposition', { text: 'ni', selectionStart: 2, selectionEnd: 2 });
    await b.waitFor('the composed word in the field', async () => (await composing()) === 'ni');
    check((await b.probe(page, 'spellspin_probe_text', 'emailText')) === 'abc',
      'a word still being composed reached the field');
    await page.keyboard.press('Enter');
    await b.twoFrames(page);
    check((await composing()) === 'ni', 'Enter pressed while composing reached the game');
    await cdp.send('Input.insertText', { text: '你' });
    await waitForText(page, 'emailText', 'abc你');
    check((await composing()) === '', `the committed word is still shown as composed: ${await composing()}`);
    await page.keyboard.press('Backspace');
    await waitForText(page, 'emailText', 'abc');
    await cdp.detach();
    await checkInkIn(page, 'emailText');
    await screenshot(page, 'phone-keyboard-typed');

    await b.tap(page, 'emailPasswordText');
    check(await keysFocused(page), 'the password field was tapped but the text input lost the focus');
    await page.keyboard.type('x y');
    await waitForText(page, 'emailPasswordText', 'x y');
    check((await b.probe(page, 'spellspin_probe_text', 'emailText')) === 'abc', 'typing reached the field left');

    await b.tap(page, 'emailTitleText');
    await b.waitFor('the text input to lose the focus', async () => !(await keysFocused(page)));
    await page.keyboard.type('z');
    await b.twoFrames(page);
    check((await b.probe(page, 'spellspin_probe_text', 'emailPasswordText')) === 'x y',
      'typing reached a field after a tap elsewhere');
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },

  // Sign-up by e-mail against the real server: the address and password
  // typed, the link of the confirmation mail in the server's outbox opened
  // in the browser, then verify signs the menu in to the new account.
  async signUp(browser, origin, server) {
    const address = 'ann@example.org';
    const password = 'Corr3ct horse & battery=1';
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await openEmailPage(page);
    await b.tap(page, 'emailText');
    await page.keyboard.type(address);
    await b.tap(page, 'emailPasswordText');
    await page.keyboard.type(password);
    await waitForText(page, 'emailText', address);
    await waitForText(page, 'emailPasswordText', password);
    await b.tap(page, 'signupBtnObj');
    await waitForText(page, 'loginErrorInfo', 'please verify email', 30000);
    await b.waitFor('the verify button', () => b.boxOf(page, 'verifyBtnObj'));
    await screenshot(page, 'phone-signup-mailed');

    const mail = await mailTo(server.outbox, address);
    const link = /https?:\/\/\S+\/confirm_email\?token=[0-9A-Za-z_-]+/.exec(mail);
    check(link !== null, `no confirmation link in the mail:\n${mail}`);
    const confirmation = await context.newPage();
    const reply = await confirmation.goto(link[0]);
    check(reply.ok(), `the confirmation link answered ${reply.status()}`);
    await confirmation.close();

    await b.tap(page, 'verifyBtnObj');
    await waitForText(page, 'loginBtnText', address, 30000);
    await waitForText(page, 'loginText', address);
    await b.waitFor('the home page', () => b.boxOf(page, 'menuButtonOfflinePracticeImage'));
    await checkInkIn(page, 'loginBtnText');
    await screenshot(page, 'phone-signed-in');
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },
};
