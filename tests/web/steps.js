// What a player does in the game that several browser cases do too, and the
// checks of what the page shows after it.
'use strict';
const fs = require('fs');
const path = require('path');
const b = require('./browser');
const { distinctColours, whyNoInkIn } = require('./pictures');

function check(condition, message) {
  if (!condition) b.fail(message);
}

// Each screenshot goes to SPELLSPIN_WEB_SHOTS and must show a picture.
async function screenshot(page, name) {
  const shots = process.env.SPELLSPIN_WEB_SHOTS || b.fail('SPELLSPIN_WEB_SHOTS is not set');
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
  const colours = await distinctColours(page);
  check(colours > 8, `${name}: the canvas is blank (${colours} colours)`);
}

// The first run asks for a difficulty; easy is chosen by a tap.
async function chooseEasy(page) {
  await b.waitFor('the first-run question', async () => (await b.boxOf(page, 'dialog_message')) !== null);
  await b.tap(page, 'dialog_button_1');
  await b.waitFor('the question to close', async () => (await b.boxOf(page, 'dialog_message')) === null);
}

async function startSoloGame(page) {
  await b.tap(page, 'menuButtonOfflinePracticeImage');
  await b.waitFor('the game screen', async () => (await b.probe(page, 'spellspin_probe_screen')) === 'Game');
}

// The board after its countdown, every tile dealt. A first game's guide,
// which the first-run question asks for, is skipped: it has a case of its own.
async function waitForBoard(page) {
  await b.waitFor('the board', async () => (await b.boxOf(page, 'onset_12_text')) !== null, 20000);
  // The countdown's overlay goes when the first tap may come; the guide, when
  // it is due, shows in that same update.
  await b.waitFor('the countdown to end', async () => (await b.boxOf(page, 'overlayObj')) === null, 20000);
  if ((await b.boxOf(page, 'guideSkipButton')) !== null) {
    await b.tap(page, 'guideSkipButton');
    await b.waitFor('the guide to close', async () => (await b.boxOf(page, 'guideSkipButton')) === null);
  }
}

// A practice game ends after a while without a tap; the clock runs fast.
async function waitForGameOver(page) {
  await b.probe(page, 'spellspin_probe_time_scale', 40);
  await b.waitFor('the game-over screen', async () =>
    (await b.probe(page, 'spellspin_probe_screen')) === 'Game Over', 30000);
  await b.probe(page, 'spellspin_probe_time_scale', 1);
  await b.twoFrames(page);
}

// A label's text once it is `expected` (a string, or a test of the text).
async function waitForText(page, name, expected, timeoutMs = 15000) {
  const matches = typeof expected === 'function' ? expected : (text) => text === expected;
  let last = '';
  try {
    return await b.waitFor(`${name} to show the expected text`, async () => {
      last = await b.probe(page, 'spellspin_probe_text', name);
      return matches(last) ? last : null;
    }, timeoutMs);
  } catch (error) {
    b.fail(`${error.message}; it shows "${last}"`);
  }
  return last;
}

// The object is drawn and something is written in its box. The page paints
// on its next animation frame, and a screen may still be coming in, so the
// canvas is looked at again for a while before the text counts as missing.
async function checkInkIn(page, name, timeoutMs = 5000) {
  const look = async () => whyNoInkIn(page, await b.waitFor(`${name} to be drawn`, () => b.boxOf(page, name)));
  const until = Date.now() + timeoutMs;
  let why = await look();
  while (why !== '' && Date.now() < until) {
    await b.twoFrames(page);
    why = await look();
  }
  check(why === '', `${name} shows no text: ${why}`);
}

// Whether the page's hidden text input has the focus, as a phone's keyboard
// needs to show.
function keysFocused(page) {
  return page.evaluate(() => document.activeElement === document.getElementById('keys'));
}

function readWords() {
  const file = path.join(__dirname, '..', '..', 'Resources', 'words.txt');
  return new Set(fs.readFileSync(file, 'utf8').split('\n').filter((line) => line && !line.startsWith('#')));
}

async function tileTexts(page, kind) {
  const texts = [];
  for (let n = 1; n <= 12; n += 1) texts.push(await b.probe(page, 'spellspin_probe_text', `${kind}_${n}_text`));
  return texts;
}

// An onset and a rime of the board (1 to 12) that make a word of the game's
// word list.
async function findWord(page, words = readWords()) {
  const onsets = await tileTexts(page, 'onset');
  const rimes = await tileTexts(page, 'rime');
  for (let i = 0; i < 12; i += 1) {
    for (let j = 0; j < 12; j += 1) {
      if (words.has(onsets[i] + rimes[j])) return [i + 1, j + 1];
    }
  }
  return b.fail(`no word on the board: ${onsets.join(',')} / ${rimes.join(',')}`);
}

// Makes words of the board's tiles, found in the game's word list, until the
// score reaches `target`; returns the score.
async function playUntilScore(page, target, timeoutMs = 90000) {
  const words = readWords();
  const until = Date.now() + timeoutMs;
  let score = Number(await b.probe(page, 'spellspin_probe_text', 'score_text')) || 0;
  while (score < target) {
    check(Date.now() < until, `the score reached only ${score} of ${target}`);
    const made = await findWord(page, words);
    await b.tap(page, `onset_${made[0]}`);
    await b.tap(page, `rime_${made[1]}`);
    const before = score;
    await b.waitFor('the word to score', async () => {
      score = Number(await b.probe(page, 'spellspin_probe_text', 'score_text')) || 0;
      return score !== before;
    }, 5000).catch(() => null);
  }
  return score;
}

module.exports = {
  check, screenshot, chooseEasy, startSoloGame, waitForBoard, waitForGameOver, waitForText, checkInkIn,
  playUntilScore, keysFocused, findWord,
};
