// What the page opens on, with the real core: without a code, the hero, tavern and shop the model draws from the
// seed (the same seeds as the adapter's native test, tests/wasm/CoreApiTest.cpp); with a code the model opens, its
// hero selected in its own tavern, whichever tavern that is.
import { test, expect, openPage } from './fixtures.mjs';
import { vexloCli } from './real-core.mjs';

const pressedIn = (page, row) => page.locator(`#${row} button[aria-pressed="true"]`);

async function expectOpenOn(page, { hero, level, tavern }) {
  await expect(pressedIn(page, 'taverns')).toHaveCount(1);
  await expect(page.locator('#taverns button').nth(tavern - 1)).toHaveAttribute('aria-pressed', 'true');
  await expect(pressedIn(page, 'hero-list')).toHaveAttribute('data-sn', String(hero));
  await expect(page.locator('#build-code'))
    .toHaveText(vexloCli('code', '--hero', String(hero), '--level', String(level)).trim());
  await expect(page.locator('#figures [data-text="hp"]')).not.toHaveText('—');
}

// A refused code opens the first selection too, its message kept.
for (const drawn of [{ seed: 7, tavern: 1, hero: 7, shop: 9 }, { seed: 2 ** 32 - 1, tavern: 6, hero: 65, shop: 6 },
  { seed: 7, tavern: 1, hero: 7, shop: 9, hash: '#VX1-NOTACODE' }]) {
  test(`${drawn.hash ?? 'without a code'} the page opens on the model's first selection for seed ${drawn.seed}`, async ({ page, realUrl }) => {
    await page.addInitScript((seed) => { globalThis.vexloFirstSelectionSeed = seed; }, drawn.seed);
    await openPage(page, `${realUrl}${drawn.hash ?? ''}`);
    await expectOpenOn(page, { ...drawn, level: 1 });
    await expect(page.locator('#shops button').nth(drawn.shop - 1)).toHaveAttribute('aria-pressed', 'true');
    await expect(page.locator('#notice')).toBeVisible({ visible: Boolean(drawn.hash) });
  });
}

test('a code of a hero beyond the first tavern opens with that tavern in front and the hero selected', async ({ page, realUrl }) => {
  const code = vexloCli('code', '--hero', '74', '--level', '25').trim();
  await openPage(page, `${realUrl}#${code}`);
  await expectOpenOn(page, { hero: 74, level: 25, tavern: 7 });
});
