// Writes src/app/web/deferred_functions.txt: the functions of the browser
// build that its first screen does not run, which the build splits off into
// spellspin.deferred.wasm for the page to fetch after that screen is drawn.
// It builds the game whole with its functions counted (the
// spellspin-web-profile target), loads it in Chromium until the menu stands
// with its art, then lets wasm-split read what ran. Run it after a change
// to the code the menu runs as it opens (the web_laterFiles test says so):
//   NODE_PATH=<npm ci of tests/web>/node_modules SPELLSPIN_SERVER_PROGRAM=build/dev/server/spellspin-server \
//   node tools/web/deferred_functions.js
'use strict';
const { execFileSync } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const b = require('../../tests/web/browser');

const root = path.join(__dirname, '..', '..');
const server = process.env.SPELLSPIN_SERVER_PROGRAM || b.fail('SPELLSPIN_SERVER_PROGRAM is not set');
const site = path.join(process.env.SPELLSPIN_WEB_BUILD || path.join(root, 'build', 'web'), 'profile-site');
const list = path.join(root, 'src', 'app', 'web', 'deferred_functions.txt');

// The profile holds one count a function: what the first screen ran.
async function firstScreenProfile() {
  const game = await b.startServer(server, site);
  const browser = await b.startBrowser();
  try {
    const context = await browser.browser.newContext(b.PHONE);
    const page = await b.openGame(context, game.origin);
    await b.waitFor('the first screen\'s art', () => page.evaluate(() => SpellSpinPage.fetching === 0), 30000);
    await b.settled(page);
    const bytes = await page.evaluate(() => {
      const room = 1 << 20;
      const at = HEAPU8.length - room;
      const size = Module.asm.__write_profile(at, room);
      return Array.from(HEAPU8.subarray(at, at + size));
    });
    return Buffer.from(bytes);
  } finally {
    await browser.stop();
    await game.stop();
  }
}

function names(symbolMap) {
  return fs.readFileSync(symbolMap, 'utf8').split('\n').filter(Boolean).map((line) => line.slice(line.indexOf(':') + 1));
}

(async () => {
  execFileSync(path.join(root, 'scripts', 'build-web.sh'), ['--profile-build'], { stdio: 'inherit' });
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'spellspin-profile-'));
  try {
    const profile = path.join(work, 'first-screen.profile');
    fs.writeFileSync(profile, await firstScreenProfile());
    const primary = path.join(work, 'primary.wasm');
    const deferred = path.join(work, 'deferred.wasm');
    execFileSync('wasm-split', ['--enable-mutable-globals', '--split', `--profile=${profile}`, '--symbolmap',
      path.join(site, 'spellspin.wasm.orig'), '-o1', primary, '-o2', deferred], { stdio: 'inherit' });
    // The deferred half's map also holds what it takes from the first half.
    const kept = new Set(names(`${primary}.symbols`));
    const digests = names(`${deferred}.symbols`).filter((name) => !kept.has(name))
      .map((name) => crypto.createHash('sha1').update(name).digest('hex').slice(0, 12));
    const head = '# The browser build\'s functions that its first screen does not run, by the first 12 hex digits\n' +
      '# of the SHA-1 of each name: cmake/SplitWasm.cmake puts them in spellspin.deferred.wasm.\n' +
      '# Made by tools/web/deferred_functions.js; a function not named here stays in spellspin.wasm.\n';
    fs.writeFileSync(list, head + [...new Set(digests)].sort().join('\n') + '\n');
    console.log(`deferred_functions.txt: ${digests.length} functions deferred, ${kept.size} kept`);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(`deferred_functions: ${error.message}`);
  process.exit(1);
});
