// What the page says when it cannot calculate: one clear message in place of a blank page.
import { test, expect } from './fixtures.mjs';

const failures = [
  { name: 'no WebAssembly', prepare: (page) => page.addInitScript(() => { delete window.WebAssembly; }),
    says: '这个浏览器不支持 WebAssembly' },
  { name: 'bundle missing', prepare: (page) => page.route('**/vexlo-data.bin', (route) => route.fulfill({ status: 404 })),
    says: '游戏数据文件无法载入' },
  { name: 'core missing', prepare: (page) => page.route('**/vexlo-core-api.mjs', (route) => route.fulfill({ status: 404 })),
    says: '计算核心无法载入' },
  { name: 'core damaged', prepare: (page) => page.route('**/vexlo-core-api.mjs',
    (route) => route.fulfill({ body: 'export const = ;', contentType: 'text/javascript' })), says: '计算核心无法载入' },
  { name: 'bundle refused by the loader', prepare: (page) => page.route('**/vexlo-data.bin',
    (route) => route.fulfill({ body: '' })), says: '计算核心无法启动： 数据包是空的。 The data bundle is empty.' },
];

for (const failure of failures) {
  test(`a clear message: ${failure.name}`, async ({ page, standInUrl }) => {
    await failure.prepare(page);
    await page.goto(standInUrl);
    await expect(page.locator('#notice')).toContainText(failure.says);
    await expect(page.locator('#notice')).toBeVisible();
    await expect(page.locator('#page')).toBeHidden();
  });
}
