// A game frame that changed a few tiles paints only where they changed: the
// picture it leaves is the one a whole repaint makes, pixel for pixel.
'use strict';
const b = require('./browser');
const { check, chooseEasy, startSoloGame, waitForBoard, findWord } = require('./steps');

// In one task of the page, so no frame comes between: the tree painted as a
// frame paints it, then whole; how many pixels differ, and the box they lie in.
function partAgainstWhole(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('game');
    const pixels = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const paint = (whole) => Number(Module.ccall('spellspin_probe_paint', 'string', ['number'], [whole ? 1 : 0]));
    paint(false);
    const part = pixels();
    paint(true);
    const whole = pixels();
    let count = 0;
    let box = null;
    for (let i = 0; i < part.length; i += 4) {
      if (part[i] !== whole[i] || part[i + 1] !== whole[i + 1] || part[i + 2] !== whole[i + 2]) {
        count += 1;
        const x = (i / 4) % canvas.width;
        const y = Math.floor(i / 4 / canvas.width);
        box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)]
          : [x, y, x, y];
      }
    }
    return { count, box };
  });
}

module.exports = {
  async partialRepaint(browser, origin) {
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    await chooseEasy(page);
    await startSoloGame(page);
    await waitForBoard(page);
    // The clock stands, so nothing moves but what a tap changes.
    await b.probe(page, 'spellspin_probe_time_scale', 0);
    // A first tap fetches the art of a picked tile, which shows where it
    // arrives; then a word is made, and a tile picked again.
    const [onset, rime] = await findWord(page);
    for (const tile of ['onset_1', `onset_${onset}`, `rime_${rime}`, 'onset_1']) {
      await b.tap(page, tile);
      await b.settled(page);
      const share = Number(await b.probe(page, 'spellspin_probe_painted_share'));
      check(share > 0 && share < 0.5, `a tap on ${tile} painted ${share} of the canvas, not a part`);
      const diff = await partAgainstWhole(page);
      check(diff.count === 0, `after a tap on ${tile} the part painted leaves ${diff.count} pixels unlike a whole ` +
        `repaint, in ${JSON.stringify(diff.box)}`);
    }
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },
};
