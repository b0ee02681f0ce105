// At a phone's width and a desktop's, on every analysis tab: nothing outside the viewport, no clipped text, touch
// targets of at least 40 pixels, and a focus ring on every control reached by Tab.
import { test, expect, openPage } from './fixtures.mjs';
import { analysisTabs, layoutFaults, widths } from './layout.mjs';
import { screenshotDir } from './paths.mjs';

for (const size of widths) {
  test(`layout at ${size.width} pixels, both languages`, async ({ page, standInUrl }) => {
    await page.setViewportSize({ width: size.width, height: size.height });
    await openPage(page, standInUrl);
    for (const language of ['zh', 'en']) {
      for (const tab of analysisTabs) {
        await page.locator(`#tab-${tab}`).click();
        await page.locator('#analysis > *').first().waitFor();
        await page.locator('.skills details').first().evaluate((node) => { node.open = true; });
        if (tab === 'optimizer' && !await page.locator('#optimizer-result').count()) {
          await page.locator('#optimizer-budget').fill('1');  // the stand-in's answer at once, figures and all
          await page.locator('#optimizer-run').click();
          await page.locator('#optimizer-result').waitFor();
        }
        expect(await layoutFaults(page), `${language} ${tab}`).toEqual([]);
      }
      // To be looked at: the whole page, as a person scrolling down it would see it.
      await page.screenshot({ path: `${screenshotDir}/stand-in-${size.width}-${language}.png`, fullPage: true });
      await page.locator('#language').click();
    }
  });
}

test('every control is reached by Tab and shows where the focus is', async ({ page, standInUrl }) => {
  await openPage(page, standInUrl);
  const unringed = [];
  for (let step = 0; step < 60; step += 1) {
    await page.keyboard.press('Tab');
    const ring = await page.evaluate(() => {
      const node = document.activeElement;
      // Past the last control the focus leaves the page for the browser's own, and comes back at the top.
      if (node === document.body) return { ringed: true };
      const style = getComputedStyle(node);
      return { what: `${node.tagName} ${node.id} ${node.textContent.trim().slice(0, 20)}`,
        ringed: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
    });
    if (!ring.ringed) unringed.push(ring.what);
  }
  expect(unringed).toEqual([]);
});
