// With the real WebAssembly core: builds clicked together on the page show exactly the figures
// `vexlo-cli stats --json` prints for the same build, and codes travel between the page and the tool.
import { test, expect, openPage } from './fixtures.mjs';
import { cliJson, pick, seededRandom, vexloCli } from './real-core.mjs';

test.skip(!'the WebAssembly core is not built in this tree');

const randomBuilds = 200;

// The build the page shows, read from the page itself.
async function shownBuild(page) {
  return page.evaluate(() => ({
    hero: Number(document.querySelector('.hero-card[aria-pressed="true"]').dataset.sn),
    level: Number(document.querySelector('#level').value),
    items: [...document.querySelectorAll('.slot')].map((slot) => Number(slot.dataset.sn ?? 0)),
    extras: [...document.querySelectorAll('#extras input')].map((input) => input.value),
    figures: Object.fromEntries([...document.querySelectorAll('#figures [data-field]')]
      .map((node) => [node.dataset.field, node.textContent])),
  }));
}

async function clickRandomBuild(page, random) {
  const taverns = page.locator('#taverns button');
  await taverns.nth(Math.floor(random() * await taverns.count())).click();
  const heroes = page.locator('.hero-card');
  await heroes.nth(Math.floor(random() * await heroes.count())).click();
  await page.locator('#level').fill(String(1 + Math.floor(random() * 25)));
  await page.locator('#level').press('Enter');
  for (let filled = await page.locator('.slot:enabled').count(); filled > 0; filled -= 1)
    await page.locator('.slot:enabled').first().click();
  const wanted = Math.floor(random() * 7);
  for (let bought = 0; bought < wanted; bought += 1) {
    const shops = page.locator('#shops button');
    await shops.nth(Math.floor(random() * await shops.count())).click();
    const goods = page.locator('.good');
    const count = await goods.count();
    if (count) await goods.nth(Math.floor(random() * count)).click();
  }
  const extras = [pick(random, [0, 0, 5, 17]), pick(random, [0, 0, 3, 40]), pick(random, [0, 9]), pick(random, [0, 0, 2, -3]),
    pick(random, [0, 0, 15]), pick(random, [0, 0, 7, 30])];
  for (const [index, value] of extras.entries()) await page.locator(`#extra-${index}`).fill(String(value));
  await page.locator('#extra-5').press('Enter');
}

// Every shown field against the tool's JSON: the same number, written the same way.
function expectSameFigures(shown, stats) {
  for (const [path, text] of Object.entries(shown.figures)) {
    const [group, name] = path.split('.');
    const expected = stats[group][name];
    expect(text, path).toBe(expected === null ? '—' : String(expected));
  }
}

test(`${randomBuilds} random builds clicked through the page equal vexlo-cli stats`, async ({ page, realUrl }) => {
  test.setTimeout(randomBuilds * 8_000);
  const random = seededRandom(2026);
  await openPage(page, realUrl);
  for (let n = 0; n < randomBuilds; n += 1) {
    await clickRandomBuild(page, random);
    const shown = await shownBuild(page);
    const stats = cliJson('stats', '--hero', String(shown.hero), '--level', String(shown.level),
      '--items', shown.items.join(','), '--extra', shown.extras.join(','));
    await test.step(`build ${n}: ${JSON.stringify(shown)}`, () => expectSameFigures(shown, stats));
  }
});

test('a link with a code opens that build, and the page\'s code works in vexlo-cli', async ({ page, realUrl }) => {
  const code = vexloCli('code', '--hero', '7', '--level', '13', '--items', '1,2', '--extra', '1,2,3,4,5,6').trim();
  await openPage(page, `${realUrl}#${code}`);
  await expect(page.locator('#notice')).toBeHidden();
  const shown = await shownBuild(page);
  expectSameFigures(shown, cliJson('stats', '--build', code));
  await page.locator('#level-up').click();
  const copied = decodeURIComponent(new URL(page.url()).hash.slice(1));
  expect(copied).not.toBe(code);
  expectSameFigures(await shownBuild(page), cliJson('stats', '--build', copied));
});
