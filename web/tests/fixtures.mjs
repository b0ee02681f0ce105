// A local static server for each kind of site, started once per test file's worker.
import { test as base, expect } from '@playwright/test';
import { serveFolder } from '../scripts/serve.mjs';
import { realSite, standInSite } from './paths.mjs';

async function serving(folder, use) {
  const server = await serveFolder(folder);
  await use(`http://127.0.0.1:${server.address().port}/`);
  await new Promise((done) => server.close(done));
}

export const test = base.extend({
  standInUrl: [async ({}, use) => serving(standInSite, use), { scope: 'worker' }],
  realUrl: [async ({}, use) => serving(realSite, use), { scope: 'worker' }],
});

export { expect };

// The page once it has drawn the build.
export async function openPage(page, url) {
  await page.goto(url);
  await page.locator('body[data-ready="true"]').waitFor();
}
