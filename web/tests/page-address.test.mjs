// The address carries the build's code: a link opens it; a code the model refuses leaves the default build.
import { test, expect, openPage } from './fixtures.mjs';

test('a link with a code opens it', async ({ page, standInUrl }) => {
  await openPage(page, `${standInUrl}#VX1-GOOD42`);
  expect(await page.evaluate(() => globalThis.standInCore.calls)).toEqual([['applyCode', 'VX1-GOOD42']]);
  await expect(page.locator('#notice')).toBeHidden();
});

for (const [name, hash, named] of [['foreign', 'VX1-FOREIGN', 'VX1-FOREIGN'], ['broken escape', '%E0%A4%A', '%E0%A4%A']]) {
  test(`a refused code (${name}) says why, and the page goes on with the build it has`, async ({ page, standInUrl }) => {
    await openPage(page, `${standInUrl}#${hash}`);
    await expect(page.locator('#notice')).toHaveText(`链接中的配装码无法使用，已显示默认配装： 配装码无法识别：${named}`);
    await expect(page.locator('#figures [data-text="hp"]')).toHaveText('1234');
    await expect.poll(() => new URL(page.url()).hash).toBe('#VX1-STANDIN');
  });
}

test('the address and the code shown follow the build, and a code pasted into the address later is opened', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await expect(page.locator('#build-code')).toHaveText('VX1-STANDIN');
  await expect.poll(() => new URL(page.url()).hash).toBe('#VX1-STANDIN');
  await page.evaluate(() => { location.hash = '#VX1-GOOD7'; });
  await expect.poll(() => page.evaluate(() => globalThis.standInCore.calls.at(-1))).toEqual(['applyCode', 'VX1-GOOD7']);
});
