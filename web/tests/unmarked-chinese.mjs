// The English page's check: visible Chinese text outside the parts marked as Chinese (texts the data or the model
// hold only in Chinese), on every analysis tab.
import { analysisTabs } from './layout.mjs';

export async function unmarkedChinese(page) {
  const found = [];
  for (const tab of analysisTabs) {
    await page.locator(`#tab-${tab}`).click();
    await page.locator('#analysis > *').first().waitFor();
    found.push(...await page.evaluate(() => {
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      const texts = [];
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const parent = node.parentElement;
        if (!/[\u4e00-\u9fff]/.test(node.textContent) || parent.closest('[lang^="zh"]:not(html)')) continue;
        if (parent.closest('[hidden], noscript, option:not(:checked)')) continue;
        texts.push(node.textContent);
      }
      return texts;
    }));
  }
  return [...new Set(found)];
}
