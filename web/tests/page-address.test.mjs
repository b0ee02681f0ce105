// The address carries the build's code: a link opens it; a code the model refuses leaves the default build.
import { test, expect, openPage } from './fixtures.mjs';

test('a link with a code opens it', async ({ page, standInUrl }) => {
  await openPage(page, `${standInUrl}#VX1-GOOD42`);
  expect(await page.evaluate(() => globalThis.standInCore.calls)).toEqual([['decode', 'VX1-GOOD42'],
    ['apply', { hero: 101, level: 9, items: [1101, 1102, 0, 0, 0, 0], extras: [0, 0, 0, 0, 0, 0] }],
    ['selectTavern', 1]]);
  await expect(page.locator('#notice')).toBeHidden();
});

test('a code from another copy of the game data opens with the model\'s notice, line by line', async ({ page, standInUrl }) => {
  await openPage(page, `${standInUrl}#VX1-GOODOTHER`);
  expect(await page.evaluate(() => globalThis.standInCore.calls.at(-2)[0])).toBe('apply');
  await expect(page.locator('#notice')).toHaveText('配装代码来自另一份游戏数据\n已按本数据应用', { useInnerText: true });
});

for (const [name, hash, named] of [['foreign', 'VX1-FOREIGN', 'VX1-FOREIGN'], ['broken escape', '%E0%A4%A', '%E0%A4%A']]) {
  test(`a refused code (${name}) says why, and the page goes on with the build it has`, async ({ page, standInUrl }) => {
    await openPage(page, `${standInUrl}#${hash}`);
    await expect(page.locator('#notice')).toHaveText(`链接中的配装码无法使用，已显示默认配装： 配装码无法识别：${named}\n配装未作任何改动`,
      { useInnerText: true });
    await expect(page.locator('#figures [data-text="hp"]')).toHaveText('1234');
    await expect.poll(() => new URL(page.url()).hash).toBe('#VX1-STANDIN');
  });
}

test('the address and the code shown follow the build, and a code pasted into the address later is opened', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await expect(page.locator('#build-code')).toHaveText('VX1-STANDIN');
  await expect.poll(() => new URL(page.url()).hash).toBe('#VX1-STANDIN');
  await page.evaluate(() => { location.hash = '#VX1-GOOD7'; });
  await expect.poll(() => page.evaluate(() => globalThis.standInCore.calls.at(-3))).toEqual(['decode', 'VX1-GOOD7']);
});

// A visitor without a code is shown a hero at once: the model draws it from a seed the page takes from the browser's
// random source, a new one each visit.
test('a page opened without a code asks the model for its first selection, a code without one', async ({ page, standInUrl }) => {
  const seeds = [];
  for (let visit = 0; visit < 2; visit += 1) {
    await openPage(page, standInUrl);
    const calls = await page.evaluate(() => globalThis.standInCore.calls);
    expect(calls.map(([name]) => name)).toEqual(['openFirstSelection']);
    seeds.push(calls[0][1]);
  }
  for (const seed of seeds) expect(Number.isInteger(seed) && seed >= 0 && seed < 2 ** 32, String(seed)).toBe(true);
  expect(seeds[0]).not.toBe(seeds[1]);
});
