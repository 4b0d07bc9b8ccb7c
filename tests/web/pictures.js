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

// Why nothing is written in a box (CSS pixels), or '' when something is:
// strokes of any colour standing apart from the colour most of the box has,
// as text on a button, a row or the paper does.
function whyNoInkIn(page, box) {
  return page.evaluate((b) => {
    const canvas = document.getElementById('game');
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    const left = Math.max(0, Math.round(b.left * ratio));
    const top = Math.max(0, Math.round(b.top * ratio));
    const width = Math.min(canvas.width - left, Math.round(b.width * ratio));
    const height = Math.min(canvas.height - top, Math.round(b.height * ratio));
    if (width <= 0 || height <= 0) return 'the box lies off the canvas';
    const data = canvas.getContext('2d').getImageData(left, top, width, height).data;
    const buckets = new Array(32).fill(0);
    const lightness = new Float32Array(width * height);
    for (let i = 0, p = 0; i < data.length; i += 4, p += 1) {
      lightness[p] = 0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2];
      buckets[Math.min(31, Math.floor(lightness[p] / 8))] += 1;
    }
    const ground = 8 * buckets.indexOf(Math.max(...buckets)) + 4;
    let ink = 0;
    for (const l of lightness) {
      if (Math.abs(l - ground) > 60) ink += 1;
    }
    const area = width * height;
    if (200 * ink < area) return `no strokes apart from the ground (${ink} of ${area} pixels)`;
    return '';
  }, box);
}

// A digest of the canvas pixels in a box (CSS pixels): equal when the box
// shows the same picture.
function picturePrint(page, box) {
  return page.evaluate((b) => {
    const canvas = document.getElementById('game');
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    const data = canvas.getContext('2d').getImageData(Math.round(b.left * ratio), Math.round(b.top * ratio),
      Math.round(b.width * ratio), Math.round(b.height * ratio)).data;
    let hash = 2166136261;
    for (let i = 0; i < data.length; i += 1) hash = Math.imul(hash ^ data[i], 16777619) >>> 0;
    return hash;
  }, box);
}

// Why the page's font draws no glyphs of its own for the Chinese characters
// of `text`, or '' when it does: a missing glyph is drawn as the same empty
// box whatever the character, as is a code point no font has.
function whyNoGlyphsFor(page, text) {
  return page.evaluate((t) => {
    const picture = (character) => {
      const c = document.createElement('canvas');
      c.width = 64;
      c.height = 64;
      const g = c.getContext('2d');
      g.font = SpellSpinPage.font(48);
      g.textBaseline = 'middle';
      g.fillText(character, 8, 32);
      return Array.from(g.getImageData(0, 0, 64, 64).data.filter((_, i) => i % 4 === 3)).join(',');
    };
    const missing = picture(String.fromCodePoint(0x10fffd));
    const characters = [...new Set(Array.from(t).filter((ch) => /[\u4e00-\u9fff]/.test(ch)))];
    if (characters.length < 2) return `"${t}" has fewer than two Chinese characters to tell apart`;
    const pictures = new Set();
    for (const ch of characters) {
      const p = picture(ch);
      if (p === missing) return `"${ch}" is drawn as a missing glyph in ${SpellSpinPage.font(48)}`;
      pictures.add(p);
    }
    if (pictures.size < characters.length) return `the characters of "${t}" are drawn alike`;
    return '';
  }, text);
}

// The contrast of the letters on a plate (canvas pixels) against the plate:
// the plate is the colour most of it has, the letters' ink the pixel that
// stands farthest from it, and a letter pixel one at least 3:1 from it.
function contrastOnPlate(page, box) {
  return page.evaluate((b) => {
    const canvas = document.getElementById('game');
    const inset = 2;
    const left = Math.max(0, Math.round(b.left) + inset);
    const top = Math.max(0, Math.round(b.top) + inset);
    const width = Math.min(canvas.width - left, Math.round(b.width) - 2 * inset);
    const height = Math.min(canvas.height - top, Math.round(b.height) - 2 * inset);
    if (width <= 0 || height <= 0) return { ratio: 0, letters: 0, area: 0 };
    const data = canvas.getContext('2d').getImageData(left, top, width, height).data;
    const linear = (c) => { const v = c / 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
    const luminance = new Float64Array(width * height);
    const counts = new Map();
    for (let i = 0, p = 0; i < data.length; i += 4, p += 1) {
      luminance[p] = 0.2126 * linear(data[i]) + 0.7152 * linear(data[i + 1]) + 0.0722 * linear(data[i + 2]);
      const rgb = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      counts.set(rgb, (counts.get(rgb) || 0) + 1);
    }
    let plate = 0;
    let most = 0;
    counts.forEach((n, rgb) => { if (n > most) { most = n; plate = rgb; } });
    const plateLuminance = 0.2126 * linear(plate >> 16) + 0.7152 * linear((plate >> 8) & 0xff) +
      0.0722 * linear(plate & 0xff);
    const ratio = (l) => (Math.max(l, plateLuminance) + 0.05) / (Math.min(l, plateLuminance) + 0.05);
    let farthest = 1;
    let letters = 0;
    for (const l of luminance) {
      farthest = Math.max(farthest, ratio(l));
      if (ratio(l) >= 3) letters += 1;
    }
    return { ratio: farthest, letters, area: width * height, plate: plate.toString(16).padStart(6, '0') };
  }, box);
}

module.exports = { contrastOnPlate, distinctColours, whyNoTextIn, whyNoInkIn, picturePrint, whyNoGlyphsFor };
