// The browser's text widths against the headless ones the layout audit
// measures with: canvas measureText, in DejaVu Sans and WenQuanYi Micro Hei,
// is never wider than MeasurerAgreement allows (half a pixel a character and
// one pixel more), so a label that passes the audit fits in the browser too.
// The browser kerns pairs such as "AV", so it may come out narrower, by at
// most a tenth: more would be another face.
'use strict';
const b = require('./browser');
const { check } = require('./steps');

const PER_CHARACTER = 0.5;
const PIXELS = 1;
const KERNED = 0.1;

const TEXTS = [
  'spell spin',
  'your score was:',
  'Tap a picked tile a second time to hold it.',
  'veuillez sélectionner votre langue pour les menus',
  'challenge de jour · thèmes · réalisations',
  'ÉCRAN Œuvre œil Ça',
  '2147483647',
  'AVAWAVATAVA Tr Ty Yo LT',
  'illi jjjj llll ffff MMMM WWWW',
  '请选择您的菜单语言',
  '每日的挑战 (#12) 游戏中心高分',
  'Zoë 小明 score 300',
];
const SIZES = [16, 24, 36, 48, 64, 96, 150, 300];

function headlessWidths(program) {
  const lines = [];
  for (const text of TEXTS) {
    for (const size of SIZES) lines.push(`measure ${size} "${text}"`);
  }
  const out = b.execFileSync(program, [], { input: lines.join('\n') + '\n' }).toString().trim().split('\n');
  check(out.length === lines.length, `the driver measured ${out.length} of ${lines.length} texts`);
  return out.map(Number);
}

module.exports = {
  async measurers(browser, origin) {
    const program = process.env.SPELLSPIN_SCRIPT_PROGRAM || b.fail('SPELLSPIN_SCRIPT_PROGRAM is not set');
    const headless = headlessWidths(program);
    const context = await browser.newContext(b.PHONE);
    const page = await b.openGame(context, origin);
    const widths = await page.evaluate(([texts, sizes]) => texts.flatMap((text) => sizes.map(
      (px) => SpellSpinPage.measure(text, px))), [TEXTS, SIZES]);
    const off = [];
    let k = 0;
    for (const text of TEXTS) {
      for (const size of SIZES) {
        const margin = PIXELS + PER_CHARACTER * [...text].length;
        if (widths[k] > headless[k] + margin || widths[k] < headless[k] * (1 - KERNED) - margin) {
          off.push(`"${text}" at ${size} px: ${widths[k].toFixed(1)} in the browser, ${headless[k]} headless`);
        }
        k += 1;
      }
    }
    check(off.length === 0, `widths beyond the agreement: ${off.join('; ')}`);
    check(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    await context.close();
  },
};
