// The optimizer runs in a Web Worker: the page answers while it searches, cancel stops it, and its answer is
// applied as one build.
import { test, expect, openPage } from './fixtures.mjs';

test('a long search shows progress, leaves the page responsive, and cancels', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await page.locator('#tab-optimizer').click();
  await page.locator('#optimizer-budget').press('Enter');
  await expect(page.locator('#optimizer-cancel')).toBeFocused();
  await expect(page.locator('#optimizer-status')).toContainText(/搜索中，已完成 [1-9]\d*%/);
  await page.locator('#level-up').click();
  expect(await page.evaluate(() => globalThis.standInCore.calls.at(-1))).toEqual(['stepLevel', 1]);
  await expect(page.locator('#optimizer-status')).toContainText('搜索中');
  await page.locator('#optimizer-cancel').focus();
  await page.keyboard.press('Enter');
  await expect(page.locator('#optimizer-status')).toHaveText('已取消。');
  await expect(page.locator('#optimizer-run')).toBeEnabled();
  await expect(page.locator('#optimizer-cancel')).toBeDisabled();
});

test('the answer stands beside the build and applies as one command', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await page.locator('#tab-optimizer').click();
  await page.locator('#optimizer-budget').fill('1');
  await page.locator('#optimizer-goal').selectOption('ehp');
  await page.locator('#optimizer-run').click();
  await expect(page.locator('#optimizer-result [data-field="value"]')).toContainText('77.5');
  await expect(page.locator('#optimizer-result li')).toHaveCount(4);
  await expect(page.locator('#optimizer-result tr', { hasText: '生命' })).toHaveText(/生命\s*1234\s*1500/);
  await expect(page.locator('#optimizer-result [data-field="derived.dps"]')).toHaveCount(0);
  await page.locator('#optimizer-apply').click();
  expect(await page.evaluate(() => globalThis.standInCore.calls.at(-1))).toEqual(['apply',
    { hero: 101, level: 7, items: [1103, 1103, 0, 0, 0, 0], extras: [0, 0, 0, 0, 0, 0] }]);
});
