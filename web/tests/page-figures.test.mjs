// The figures are the core's: the window's captions and tooltips as the model forms them, line by line, and the
// unrounded figures behind them; a build without figures shows none of the last build's.
import { test, expect, openPage } from './fixtures.mjs';

const shown = [
  { what: 'a caption, bonus and all', selector: '#figures [data-text="damage"]', lines: ['38-44+12'] },
  { what: 'the armour tooltip: the damage reduction and its reason', selector: '#figures [data-text="armorTip"] .line',
    lines: ['护甲:3+ 5.5(2.08)', '伤害减少:34%', '移动速度:310'] },
  { what: 'a figure unrounded', selector: '#figures [data-field="derived.dps"]', lines: ['38.970588235294116'] },
  { what: 'what the attributes give', selector: '#attribute-rules-text .line',
    lines: ['英雄属性:', '力量:', '--主要属性', '-每点增加1点伤害'] },
];

for (const { what, selector, lines } of shown) {
  test(`the figures show ${what} as the core sends it`, async ({ page, standInUrl }) => {
    await openPage(page, standInUrl);
    await expect(page.locator(selector)).toHaveText(lines);
  });
}

test('a build the core has no figures for shows none, and the attribute rules go', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await page.locator('#attribute-rules summary').click();
  await page.evaluate(() => {
    const { standInCore } = globalThis;
    const state = standInCore.state;
    standInCore.state = () => ({ ...state(), stats: null, texts: null });
  });
  await page.locator('#level-up').click();
  await expect(page.locator('#figures [data-text="damage"]')).toHaveText('—');
  await expect(page.locator('#figures [data-field="derived.dps"]')).toHaveText('—');
  await expect(page.locator('#figures .explanation')).toHaveCount(0);
  await expect(page.locator('#attribute-rules')).toBeHidden();
});

test('the attribute rules stay open while the build changes', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  await page.locator('#attribute-rules summary').click();
  await page.locator('#level-up').click();
  await expect(page.locator('#attribute-rules')).toHaveAttribute('open', '');
});
