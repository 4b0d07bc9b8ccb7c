// Lighthouse's accessibility audit of the served browser build, in Debian's
// Chromium: node bench/web/lighthouse.js SERVER_PROGRAM SITE. It starts
// spellspin-server on loopback, audits /play/ and prints the score (0 to 100)
// and every audit that did not pass. Lighthouse is installed beside this file
// (npm ci in bench/web/lighthouse), apart from the tests' own packages.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const b = require('../../tests/web/browser');

async function main() {
  const [serverProgram, site] = process.argv.slice(2);
  if (!serverProgram || !site) throw new Error('usage: lighthouse.js SERVER_PROGRAM SITE');
  const cli = path.join(__dirname, 'lighthouse', 'node_modules', '.bin', 'lighthouse');
  if (!fs.existsSync(cli)) throw new Error(`no Lighthouse in ${path.dirname(cli)}: run npm ci in bench/web/lighthouse`);
  const server = await b.startServer(serverProgram, site);
  const report = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'spellspin-lighthouse-')), 'report.json');
  try {
    execFileSync(cli, [`${server.origin}/play/`, '--only-categories=accessibility', '--output=json',
      `--output-path=${report}`, '--quiet', '--chrome-flags=--headless=new --no-sandbox --disable-gpu'],
    { env: { ...process.env, CHROME_PATH: process.env.CHROME_PATH || '/usr/bin/chromium' }, stdio: 'inherit' });
    const result = JSON.parse(fs.readFileSync(report, 'utf8'));
    const category = result.categories.accessibility;
    console.log(`accessibility ${Math.round(category.score * 100)}`);
    for (const ref of category.auditRefs) {
      const audit = result.audits[ref.id];
      if (audit.score !== null && audit.score < 1) console.log(`  failed: ${ref.id} (weight ${ref.weight}): ${audit.title}`);
    }
  } finally {
    fs.rmSync(path.dirname(report), { recursive: true, force: true });
    await server.stop();
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
