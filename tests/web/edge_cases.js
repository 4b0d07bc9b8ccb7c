// Browser cases of a phone's whole screen: the game drawn to every edge of
// the viewport, upright and turned, with the buttons clear of the notch and
// the home indicator the phone reports as its safe area.
'use strict';
const b = require('./browser');
const { check, screenshot, chooseEasy, startSoloGame, waitForBoard } = require('./steps');

// How far in luminance (0 to 255) the viewport's edge may stand from the
// game canvas's own edge beside it and still be the same art carried on; a
// black bar or bare paper next to the backdrop stands far further.
const SAME_ART = 20;

// The median luminance of a row (or a column) of the page's canvas, in its
// own pixels.
function lineMedian(page, horizontal, at) {
  return page.evaluate(([across, index]) => {
    const canvas = document.getElementById('game');
    const ctx = canvas.getContext('2d');
    const data = across ? ctx.getImageData(0, index, canvas.width, 1).data : ctx.getImageData(index, 0, 1, canvas.height).data;
    const values = [];
    for (let i = 0; i < data.length; i += 4) values.push(0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2]);
    values.sort((x, y) => x - y);
    return values[Math.floor(values.length / 2)];
  }, [horizontal, at]);
}

// The safe area a phone reports, through the browser's own env() values.
async function setSafeArea(page, insets) {
  const cdp = await page.context().newCDPSession(page);
  const both = {};
  for (const [side, value] of Object.entries(insets)) {
    both[side] = value;
    both[`${side}Max`] = value;
  }
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: both });
  await cdp.detach();
  // A phone turning or its bars moving tell the page by a resize.
  await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await b.twoFrames(page);
}

// The viewport is the canvas's, to the last pixel; each edge where there is
// room past the fitted layout shows what the layout shows at its own edge;
// every control of the accessible copy (one per button and field, laid
// over its place) stands inside the safe area.
async function checkWholeScreen(page, shape, insets, edgeObjects, label) {
  const { width, height } = shape.viewport;
  const placed = await page.evaluate(() => {
    const r = document.getElementById('game').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, pixels: document.getElementById('game').width };
  });
  check(placed.left === 0 && placed.top === 0 && placed.width === width && placed.height === height,
    `${label}: the canvas covers ${JSON.stringify(placed)} of a ${width}x${height} viewport`);
  const ratio = placed.pixels / width;
  // Each edge is compared with the object that lies along it in the layout.
  const edges = [];
  for (const [edge, name] of Object.entries(edgeObjects)) {
    const box = await b.boxOf(page, name);
    check(box !== null, `${label}: ${name} is not drawn`);
    if (edge === 'top') edges.push([edge, true, 0, box.top, Math.ceil(box.top * ratio) + 1]);
    if (edge === 'foot') {
      edges.push([edge, true, height * ratio - 1, height - box.top - box.height,
        Math.floor((box.top + box.height) * ratio) - 2]);
    }
    if (edge === 'left') edges.push([edge, false, 0, box.left, Math.ceil(box.left * ratio) + 1]);
    if (edge === 'right') {
      edges.push([edge, false, width * ratio - 1, width - box.left - box.width,
        Math.floor((box.left + box.width) * ratio) - 2]);
    }
  }
  let roomy = 0;
  for (const [edge, across, outer, room, inner] of edges) {
    if (room < 1) continue;
    roomy += 1;
    const outside = await lineMedian(page, across, Math.round(outer));
    const inside = await lineMedian(page, across, inner);
    check(Math.abs(outside - inside) <= SAME_ART,
      `${label}: the ${edge} edge is ${outside.toFixed(0)} where the layout's edge beside it is ${inside.toFixed(0)}`);
  }
  check(roomy > 0, `${label}: the layout fills the viewport, so nothing was checked at its edges`);
  const safe = { left: insets.left || 0, top: insets.top || 0, right: width - (insets.right || 0),
    bottom: height - (insets.bottom || 0) };
  const outside = await page.evaluate((area) => Array.from(document.querySelectorAll('#mirror button, #mirror input'))
    .map((e) => ({ name: e.textContent || e.getAttribute('aria-label'), r: e.getBoundingClientRect() }))
    .filter(({ r }) => r.left < area.left - 0.5 || r.top < area.top - 0.5 || r.right > area.right + 0.5 ||
      r.bottom > area.bottom + 0.5)
    .map(({ name, r }) => `${name} at ${r.left.toFixed(1)},${r.top.toFixed(1)} ${r.width.toFixed(1)}x${r.height.toFixed(1)}`),
  safe);
  const controls = await page.evaluate(() => document.querySelectorAll('#mirror button, #mirror input').length);
  check(controls > 0, `${label}: the accessible copy holds no control`);
  check(outside.length === 0, `${label}: outside the safe area: ${outside.join('; ')}`);
}

// A phone upright (its notch above, its home indicator below) and turned
// (the notch on the left, room kept on the right, the indicator below).
// The board's bands lie along its top and, upright, its foot.
const MENU = { top: 'bgRenderer', foot: 'bgRenderer', left: 'bgRenderer', right: 'bgRenderer' };
const SHAPES = [
  ['portrait', b.PHONE, { top: 47, bottom: 34 }, { top: 'headerImage', foot: 'footerImage' }],
  ['landscape', b.LANDSCAPE, { left: 47, right: 47, bottom: 21 }, { top: 'headerImage', left: 'headerImage',
    right: 'headerImage' }],
];

module.exports = {
  async edgeToEdge(browser, origin) {
    for (const [name, shape, insets, board] of SHAPES) {
      const context = await browser.newContext(shape);
      const page = await b.openGame(context, origin);
      await setSafeArea(page, insets);
      await chooseEasy(page);
      await screenshot(page, `edges-${name}-menu`);
      await checkWholeScreen(page, shape, insets, MENU, `${name} menu`);
      await startSoloGame(page);
      await waitForBoard(page);
      await screenshot(page, `edges-${name}-board`);
      await checkWholeScreen(page, shape, insets, board, `${name} board`);
      check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
      await context.close();
    }
  },
};
