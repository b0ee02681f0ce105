// Each control sends its one session command to the core, and nothing else; the figures come back from the core.
import { test, expect, openPage } from './fixtures.mjs';

async function callsAfter(page, act) {
  const before = await page.evaluate(() => globalThis.standInCore.calls.length);
  await act(page);
  return page.evaluate((from) => globalThis.standInCore.calls.slice(from), before);
}

const controls = [
  { name: 'a tavern', act: (p) => p.getByRole('button', { name: '暮色酒馆' }).click(), sends: [['selectTavern', 2]] },
  { name: 'a hero', act: (p) => p.locator('.hero-card[data-sn="103"]').click(), sends: [['selectHero', 103]] },
  { name: 'level up', act: (p) => p.locator('#level-up').click(), sends: [['stepLevel', 1]] },
  { name: 'level down', act: (p) => p.locator('#level-down').click(), sends: [['stepLevel', -1]] },
  { name: 'a typed level', act: (p) => p.locator('#level').fill('12').then(() => p.locator('#level').press('Enter')),
    sends: [['setLevel', 12]] },
  { name: 'a shop', act: (p) => p.getByRole('button', { name: '商店 3', exact: true }).click(), sends: [['openShop', 3]] },
  { name: 'a good', act: (p) => p.locator('.good[data-place="4"]').click(), sends: [['buy', 1, 4]] },
  { name: 'a filled slot', act: (p) => p.locator('.slot[data-slot="2"]').click(), sends: [['sell', 2]] },
  { name: 'typed extras, the text itself where not a number', act: async (p) => {
    await p.locator('#extra-0').fill('5');
    await p.locator('#extra-4').fill('1e3');
    await p.locator('#extra-4').press('Enter');
  }, sends: [['setExtras', [5, 0, 0, 0, 0, 0]], ['setExtras', [5, 0, 0, 0, '1e3', 0]]] },
  { name: 'Ctrl+Z and Ctrl+Y', act: async (p) => {
    await p.locator('body').press('Control+z');
    await p.locator('body').press('Control+y');
    await p.locator('body').press('Control+Shift+Z');
  }, sends: [['undo'], ['redo'], ['redo']] },
  { name: '+ and − keys', act: async (p) => {
    await p.locator('body').press('+');
    await p.locator('body').press('-');
    await p.locator('#extra-0').press('-');
  }, sends: [['stepLevel', 1], ['stepLevel', -1]] },
  { name: 'Ctrl+Z inside a box undoes the typing only', act: (p) => p.locator('#extra-2').press('Control+z'), sends: [] },
];

for (const control of controls) {
  test(`${control.name} sends its command`, async ({ page, standInUrl }) => {
    await openPage(page, standInUrl);
    expect(await callsAfter(page, control.act)).toEqual(control.sends);
  });
}

test('an empty slot cannot be clicked, and shows as empty', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await expect(page.locator('.slot[data-slot="3"]')).toBeDisabled();
  await expect(page.locator('.slot[data-slot="3"]')).toHaveText('空');
});

test('goods not on offer are not shown', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await expect(page.locator('.good')).toHaveCount(11);
  await expect(page.locator('.good[data-place="12"]')).toHaveCount(0);
});

test('a refusal is the model\'s text, shown until the next command succeeds', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await page.evaluate(() => { globalThis.standInCore.stepLevel = (step) => (step > 0 ? { ok: false, refusal: '等级已到上限。' } : { ok: true }); });
  await page.locator('#level-up').click();
  await expect(page.locator('#notice')).toHaveText('等级已到上限。');
  await page.locator('#level-down').click();
  await expect(page.locator('#notice')).toBeHidden();
});

test('undo is offered once there is something to undo', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await expect(page.locator('#undo')).toBeDisabled();
  await page.locator('#level-up').click();
  await expect(page.locator('#undo')).toBeEnabled();
});

test('a hero record the core cannot read is named in its panel, and the rest of the page goes on', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await page.evaluate(() => { globalThis.standInCore.hero = () => { throw new Error('英雄资料无法读取。'); }; });
  await page.locator('.hero-card[data-sn="103"]').click();
  await expect(page.locator('#hero-info')).toHaveText('英雄资料无法读取。');
  await expect(page.locator('#figures [data-text="hp"]')).toHaveText('1234');
});

test('a tavern\'s hint is its button\'s tooltip in the page\'s language, the model\'s inventory caption the heading\'s', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  const dawn = page.locator('#taverns button').first();
  await expect(dawn).toHaveAttribute('title', '晨光阵营 力量英雄');
  await expect(page.locator('#taverns button').nth(1)).not.toHaveAttribute('title');  // a tavern without a hint
  await expect(page.locator('#heading-inventory')).toHaveAttribute('title', '物品栏(2750)');
  await page.locator('#language').click();
  await expect(dawn).toHaveAttribute('title', 'Dawn side, strength heroes');
});
