// Checks of what the page's canvas shows, read from its pixels.
'use strict';

// How many distinct colours the canvas shows, counted on a coarse grid: a
// blank or single-colour canvas has one or two.
function distinctColours(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('game');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const seen = new Set();
    const step = 7;
    for (let y = 0; y < canvas.height; y += step) {
      for (let x = 0; x < canvas.width; x += step) {
        const i = 4 * (y * canvas.width + x);
        seen.add((data[i] >> 4) << 8 | (data[i + 1] >> 4) << 4 | (data[i + 2] >> 4));
      }
    }
    return seen.size;
  });
}

// Why no letters are drawn in the middle of a box (CSS pixels), or '' when
// there are: dark strokes on a light face, as the desktop's picture check asks.
function whyNoTextIn(page, box) {
  return page.evaluate((b) => {
    const canvas = document.getElementById('game');
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    const left = Math.round((b.left + b.width * 0.2) * ratio);
    const top = Math.round((b.top + b.height * 0.25) * ratio);
    const width = Math.round(b.width * 0.6 * ratio);
    const height = Math.round(b.height * 0.5 * ratio);
    if (width <= 0 || height <= 0 || left < 0 || top < 0 || left + width > canvas.width ||
        top + height > canvas.height) {
      return 'the box lies off the canvas';
    }
    const data = canvas.getContext('2d').getImageData(left, top, width, height).data;
    let dark = 0;
    let light = 0;
    for (let i = 0; i < data.length; i += 4) {
      const l = 0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2];
      if (l < 80) dark += 1;
      if (l > 150) light += 1;
    }
    const area = width * height;
    if (100 * dark < area) return `no dark strokes (${dark} of ${area} pixels)`;
    if (2 * light < area) return `no light face under them (${light} of ${area} pixels)`;
    return '';
  }, box);
}

module.exports = { distinctColours, whyNoTextIn };
