// Nothing from the data, the address or a text box becomes markup: names with tags show as typed.
import { test, expect } from './fixtures.mjs';

const tag = '<img src=x onerror="window.injected=1">';

test('names, skills, steps, codes and typed text with markup stay text', async ({ page, standInUrl }) => {
  await page.goto(`${standInUrl}#${encodeURIComponent(`VX1-${tag}`)}`);
  await page.locator('body[data-ready="true"]').waitFor();
  await expect(page.locator('#notice')).toContainText(tag);
  await expect(page.locator('.hero-card[data-sn="102"]')).toHaveText(tag);
  await expect(page.locator('#figures [data-text="attackIntervalTip"]')).toHaveText(`攻击速度(攻击间隔)${tag}`);
  await page.locator('#tab-breakdown').click();
  await expect(page.locator('.breakdown')).toContainText(tag);
  await page.locator('#tab-optimizer').click();
  await page.locator('#optimizer-budget').fill(tag);
  await page.locator('#extra-1').fill(tag);
  await page.locator('#extra-1').press('Enter');
  await page.locator('#optimizer-budget').press('Enter');
  await page.locator('#optimizer-cancel').click();
  expect(await page.evaluate(() => ({ injected: window.injected, images: document.querySelectorAll('img[src="x"]').length })))
    .toEqual({ injected: undefined, images: 0 });
  await expect(page.locator('.skills')).toContainText(tag);
});
