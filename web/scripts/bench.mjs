// The page's speed in headless chromium from a local server, each figure the median of RUNS runs:
//  - first figures: navigation to the first build's figures on the page, a cold cache each run;
//  - click: a level button clicked to the figures written and laid out again (the frame's work);
//  - optimizer: the README's example (START_CODE the build, OPTIMIZE the core's options as JSON) from the click to the
//    answer shown, in the worker, with the longest a frame waited meanwhile;
//  - transfer: what the page loads besides the pictures, gzip-compressed as a static host sends it.
//   node scripts/bench.mjs SITE_DIR [OUT.json]
import { chromium } from '@playwright/test';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';
import { serveFolder } from './serve.mjs';

const [site = '../build/web', out] = process.argv.slice(2);
const runs = Number(process.env.RUNS ?? 7);
const optimizerOptions = JSON.parse(process.env.OPTIMIZE ?? '{"budget":3000,"goal":"dps"}');
const clicksPerRun = 50;
const startCode = process.env.START_CODE ?? '';  // the build the page opens with, from its code

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Every file but the pictures (Image/), by its path in the site.
function transferBytes() {
  const files = readdirSync(site, { recursive: true })
    .filter((name) => !name.startsWith('Image') && statSync(join(site, name)).isFile());
  return Object.fromEntries(files.map((name) => [name, gzipSync(readFileSync(join(site, name)), { level: 6 }).length]));
}

async function firstFigures(browser, url) {
  const context = await browser.newContext();  // a new context: nothing cached
  const page = await context.newPage();
  const start = Date.now();
  await page.goto(url);
  await page.locator('body[data-ready="true"]').waitFor();
  const shown = await page.evaluate(() => performance.getEntriesByName('first-figures')[0].startTime);
  await context.close();
  return { ms: shown, wall: Date.now() - start };
}

// Inside the page: the click's handler runs the core and draws; reading a layout figure makes the browser lay out.
async function clickTimes(page) {
  return page.evaluate((clicks) => {
    const times = [];
    for (let i = 0; i < clicks; i += 1) {
      const button = document.getElementById(i % 2 ? 'level-down' : 'level-up');
      const start = performance.now();
      button.click();
      void document.getElementById('figures').offsetHeight;
      times.push(performance.now() - start);
    }
    return times;
  }, clicksPerRun);
}

async function optimizerRun(page) {
  await page.locator('#tab-optimizer').click();
  await page.locator('#optimizer-budget').fill(String(optimizerOptions.budget));
  await page.locator('#optimizer-goal').selectOption(optimizerOptions.goal);
  return page.evaluate(() => new Promise((done) => {
    let longestWait = 0;
    const start = performance.now();
    const probe = setInterval(() => {
      const asked = performance.now();
      requestAnimationFrame(() => { longestWait = Math.max(longestWait, performance.now() - asked); });
      // The search button comes back when the answer (or a refusal) is shown.
      if (!document.getElementById('optimizer-run').disabled) {
        clearInterval(probe);
        done({ ms: performance.now() - start, longestFrameWait: longestWait });
      }
    }, 20);
    document.getElementById('optimizer-run').click();
  }));
}

const server = await serveFolder(site);
const url = `http://127.0.0.1:${server.address().port}/${startCode ? `#${startCode}` : ''}`;
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' });
const first = [];
const clicks = [];
const optimizer = [];
for (let run = 0; run < runs; run += 1) {
  first.push((await firstFigures(browser, url)).ms);
  const page = await browser.newPage();
  await page.goto(url);
  await page.locator('body[data-ready="true"]').waitFor();
  clicks.push(...await clickTimes(page));
  optimizer.push(await optimizerRun(page));
  await page.close();
}
await browser.close();
server.close();

const transfer = transferBytes();
const report = {
  runs,
  firstFiguresMs: median(first),
  clickMs: median(clicks),
  clickP95Ms: [...clicks].sort((a, b) => a - b)[Math.floor(clicks.length * 0.95)],
  optimizer: { options: optimizerOptions, ms: median(optimizer.map((o) => o.ms)),
    longestFrameWaitMs: Math.max(...optimizer.map((o) => o.longestFrameWait)) },
  transferGzipBytes: transfer,
  transferGzipTotal: Object.values(transfer).reduce((a, b) => a + b, 0),
};
console.log(JSON.stringify(report, null, 2));
if (out) writeFileSync(out, `${JSON.stringify(report, null, 2)}\n`);
