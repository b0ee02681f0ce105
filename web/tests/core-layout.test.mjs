// With the real WebAssembly core and the sample data's own names, pictures and texts: at a phone's width and a
// desktop's, on every analysis tab, nothing outside the viewport and no clipped text; in English, no label left in
// Chinese.
import { test, expect, openPage } from './fixtures.mjs';
import { analysisTabs, layoutFaults, widths } from './layout.mjs';
import { unmarkedChinese } from './unmarked-chinese.mjs';
import { vexloCli } from './real-core.mjs';

const example = () => vexloCli('code', '--hero', '74', '--level', '25', '--items', '51,125,125,125,125,125').trim();

for (const size of widths) {
  test(`the sample data's build at ${size.width} pixels`, async ({ page, realUrl }) => {
    await page.setViewportSize({ width: size.width, height: size.height });
    await openPage(page, `${realUrl}#${example()}`);
    await page.locator('#attribute-rules summary').click();
    for (const tab of analysisTabs) {
      await page.locator(`#tab-${tab}`).click();
      await page.locator('#analysis > *').first().waitFor();
      expect(await layoutFaults(page), tab).toEqual([]);
    }
  });
}

test('English changes every label on the sample data', async ({ page, realUrl }) => {
  await openPage(page, `${realUrl}#${example()}`);
  await page.locator('#language').click();
  expect(await unmarkedChinese(page)).toEqual([]);
});
