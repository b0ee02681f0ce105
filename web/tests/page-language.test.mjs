// Chinese by default; the English switch changes every label and is remembered. Texts the data or the model hold
// only in Chinese (skills, breakdown steps, refusals) are marked as Chinese, and are the only Chinese left.
import { test, expect, openPage } from './fixtures.mjs';
import { labels } from '../src/labels.js';
import { unmarkedChinese } from './unmarked-chinese.mjs';

test('English changes every label and is remembered; Chinese comes back', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await expect(page.locator('h1')).toHaveText(labels.pageTitle.zh);
  await page.locator('#language').click();
  expect(await unmarkedChinese(page)).toEqual([]);
  await expect(page.locator('.hero-card[data-sn="101"]')).toHaveText('Dawn hero number 1');
  await expect(page.getByRole('button', { name: 'Shop 3', exact: true })).toBeVisible();  // a shop without a name
  await page.reload();
  await page.locator('body[data-ready="true"]').waitFor();
  await expect(page.locator('h1')).toHaveText(labels.pageTitle.en);
  await expect(page.locator('html')).toHaveAttribute('lang', 'en');
  await page.locator('#language').click();
  await expect(page.locator('h1')).toHaveText(labels.pageTitle.zh);
  await expect(page.locator('#figures dt').first()).toHaveText(labels.level.zh);
});

test('every label has both languages, and they differ where words are translated', () => {
  for (const [key, entry] of Object.entries(labels)) {
    expect(entry.zh, key).toBeTruthy();
    expect(entry.en, key).toBeTruthy();
    expect(entry.en, key).not.toMatch(/[\u4e00-\u9fff]/);
  }
});
