// The README's pictures of the page: a build opened from its code at a desktop's width and at a phone's, each as the
// screen shows it (not the whole page).
//   node scripts/screenshots.mjs SITE_DIR OUT_DIR [BUILD_CODE]
import { chromium } from '@playwright/test';
import { join } from 'node:path';
import { serveFolder } from './serve.mjs';

const [site, outDir, code = ''] = process.argv.slice(2);
if (!site || !outDir) {
  console.error('usage: node scripts/screenshots.mjs SITE_DIR OUT_DIR [BUILD_CODE]');
  process.exit(2);
}
const shots = [
  { file: 'web-1280.png', width: 1280, height: 900 },
  { file: 'web-360.png', width: 360, height: 740 },
  { file: 'web-360-figures.png', width: 360, height: 740, scrollTo: '#heading-figures' },
];

const server = await serveFolder(site);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' });
for (const shot of shots) {
  const page = await browser.newPage({ viewport: { width: shot.width, height: shot.height } });
  await page.goto(`http://127.0.0.1:${server.address().port}/${code ? `#${code}` : ''}`);
  await page.locator('body[data-ready="true"]').waitFor();
  await page.locator('#growth-chart canvas').waitFor();
  if (shot.scrollTo) await page.locator(shot.scrollTo).evaluate((node) => node.scrollIntoView());
  await page.waitForLoadState('networkidle');  // the pictures in view (those further down load when scrolled to)
  await page.screenshot({ path: join(outDir, shot.file) });
  await page.close();
}
await browser.close();
server.close();
