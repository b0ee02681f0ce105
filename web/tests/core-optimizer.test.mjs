// With the real WebAssembly core: the optimizer in the page's worker answers as `vexlo-cli optimize` does, and a
// search can be cancelled.
import { test, expect, openPage } from './fixtures.mjs';
import { cliJson, vexloCli } from './real-core.mjs';

const cases = [
  { name: 'the README example', hero: 74, level: 25, budget: 6000, goal: 'dps', slots: 6 },
  { name: 'effective hit points on a small budget', hero: 7, level: 10, budget: 2500, goal: 'ehp', slots: 6 },
  { name: 'hit points in three slots', hero: 30, level: 18, budget: 4000, goal: 'hp', slots: 3 },
];

async function openBuild(page, url, { hero, level }) {
  const code = vexloCli('code', '--hero', String(hero), '--level', String(level)).trim();
  await openPage(page, `${url}#${code}`);
  await page.locator('#tab-optimizer').click();
}

for (const search of cases) {
  test(`optimizer: ${search.name} equals vexlo-cli optimize`, async ({ page, realUrl }) => {
    await openBuild(page, realUrl, search);
    await page.locator('#optimizer-budget').fill(String(search.budget));
    await page.locator('#optimizer-goal').selectOption(search.goal);
    await page.locator('#optimizer-slots').selectOption(String(search.slots));
    await page.locator('#optimizer-run').click();
    await page.locator('#optimizer-result').waitFor({ timeout: 30_000 });
    const expected = cliJson('optimize', '--hero', String(search.hero), '--level', String(search.level),
      '--budget', String(search.budget), '--goal', search.goal, '--slots', String(search.slots));
    const shownItems = await page.locator('#optimizer-result section:nth-of-type(2) li').evaluateAll(
      (items) => items.map((item) => Number(item.dataset.sn)));
    expect(shownItems).toEqual(expected.inventory.filter((sn) => sn !== 0));
    await expect(page.locator('#optimizer-result [data-field="value"]')).toHaveText(new RegExp(`: ${expected.value}$`));
    await page.locator('#optimizer-apply').click();
    const applied = await page.locator('.slot').evaluateAll((slots) => slots.map((slot) => Number(slot.dataset.sn ?? 0)));
    expect(applied.filter((sn) => sn !== 0)).toEqual(expected.inventory.filter((sn) => sn !== 0));
  });
}

test('a search cancelled shows no answer, and the next one runs', async ({ page, realUrl }) => {
  await openBuild(page, realUrl, cases[0]);
  // Seconds of search even natively (vexlo-cli takes about 3 s on the machine it was chosen on).
  await page.locator('#optimizer-budget').fill('9000');
  await page.locator('#optimizer-run').click();
  await expect(page.locator('#optimizer-status')).toContainText('搜索中');
  await page.locator('#optimizer-cancel').click();
  await expect(page.locator('#optimizer-status')).toHaveText('已取消。');
  await expect(page.locator('#optimizer-result')).toHaveCount(0);
  await page.locator('#optimizer-budget').fill('500');
  await page.locator('#optimizer-run').click();
  await expect(page.locator('#optimizer-run')).toBeEnabled({ timeout: 30_000 });
  await expect(page.locator('#optimizer-status')).not.toHaveText('已取消。');
});
