// With the real WebAssembly core: builds clicked together on the page show exactly the figures
// `vexlo-cli stats --json` prints for the same build, and codes travel between the page and the tool.
import { test, expect, openPage } from './fixtures.mjs';
import { cliJson, pick, seededRandom, statsOfCodes, vexloCli } from './real-core.mjs';

const randomBuilds = 200;
const choicesPerBuild = 4 + 2 * 6;

// Inside the page: one random build put together by clicking its controls, as a player would. The clicks go through
// the page's own handlers; the browser's pointer is left out because 200 builds of it would cost minutes. choices
// are random numbers in [0, 1) that pick among what the page offers at each step, choicesPerBuild at most.
function clickBuildInPage({ choices, extras }) {
  let used = 0;
  const any = (selector) => {
    const all = document.querySelectorAll(selector);
    return all[Math.floor(choices[used++] * all.length)];
  };
  any('#taverns button').click();
  any('.hero-card').click();
  const level = document.getElementById('level');
  level.value = String(1 + Math.floor(choices[used++] * 25));
  level.dispatchEvent(new Event('change'));
  for (let slot = 0; slot < 6; slot += 1) document.querySelector('.slot:enabled')?.click();
  for (let bought = Math.floor(choices[used++] * 7); bought > 0; bought -= 1) {
    any('#shops button').click();
    any('.good')?.click();
  }
  extras.forEach((value, index) => { document.getElementById(`extra-${index}`).value = String(value); });
  document.getElementById('extra-5').dispatchEvent(new Event('change'));
}

// Inside the page: the build it shows, its figures by stats field and its captions and tooltips by text key.
function readShownBuild() {
  const byKey = (attribute) => Object.fromEntries([...document.querySelectorAll(`#figures [data-${attribute}]`)]
    .map((node) => [node.dataset[attribute], node.textContent]));
  const tipLines = Object.fromEntries([...document.querySelectorAll('#figures .explanation')]
    .map((node) => [node.dataset.text, [...node.querySelectorAll('.line')].map((line) => line.textContent)]));
  return {
    code: document.getElementById('build-code').textContent,
    hero: Number(document.querySelector('.hero-card[aria-pressed="true"]').dataset.sn),
    level: Number(document.getElementById('level').value),
    items: [...document.querySelectorAll('.slot')].map((slot) => Number(slot.dataset.sn ?? 0)),
    extras: [...document.querySelectorAll('#extras input')].map((input) => Number(input.value)),
    figures: byKey('field'),
    captions: byKey('text'),
    tipLines,
  };
}

// The figures each caption holds, read back from the window's forms ("22+6", "38-44+12", "3+ 5.5"): a part left out
// is a bonus of 0. The armour's bonus is shown to one decimal.
const captions = {
  level: [/^(-?\d+)$/, ['Level']],
  hp: [/^(-?\d+)$/, ['HP']],
  mp: [/^(-?\d+)$/, ['MP']],
  strength: [/^(-?\d+)(?:\+(-?\d+))?$/, ['Strength', 'BonusStrength']],
  agility: [/^(-?\d+)(?:\+(-?\d+))?$/, ['Agility', 'BonusAgility']],
  intelligence: [/^(-?\d+)(?:\+(-?\d+))?$/, ['Intelligence', 'BonusIntelligence']],
  damage: [/^(-?\d+)-(-?\d+)(?:\+(-?\d+))?$/, ['DamageMin', 'DamageMax', 'DamageBonus']],
  armor: [/^(-?\d+)(?:\+ *(-?\d+\.\d))?$/, ['BaseArmor', 'BonusArmor']],
};

function expectSameFigures(shown, stats) {
  const { hero } = stats;
  expect([hero.HeroSN, hero.Level, hero.ExtraStrength, hero.ExtraAgility, hero.ExtraIntelligence, hero.ExtraArmor,
    hero.ExtraDamagePercent, hero.ExtraDamage], 'the build').toEqual([shown.hero, shown.level, ...shown.extras]);
  for (const [path, text] of Object.entries(shown.figures)) {
    const [group, name] = path.split('.');
    expect(text, path).toBe(String(stats[group][name]));
  }
  for (const [key, [form, fields]] of Object.entries(captions)) {
    const parts = shown.captions[key]?.match(form);
    expect(parts, `${key}: "${shown.captions[key]}"`).toBeTruthy();
    fields.forEach((field, index) => {
      const held = Number(parts[index + 1] ?? 0);
      if (field === 'BonusArmor') expect(Math.abs(held - stats.hero.BonusArmor), field).toBeLessThanOrEqual(0.05 + 1e-6);
      else expect(held, field).toBe(stats.hero[field]);
    });
  }
  // The armour's tooltip: the model's armour line, its damage reduction and the movement speed.
  const [armorLine, reductionLine, movementLine] = shown.tipLines.armorTip ?? [];
  expect(armorLine?.startsWith(`护甲:${shown.captions.armor}(`), `armorTip: "${armorLine}"`).toBe(true);
  expect(reductionLine, 'armorTip').toMatch(/^伤害减少:-?\d+%$/);
  expect(movementLine, 'armorTip').toBe(`移动速度:${stats.hero.TotalMoveSpeed}`);
}

test(`${randomBuilds} random builds clicked through the page equal vexlo-cli stats`, async ({ page, realUrl }) => {
  test.setTimeout(240_000);  // about 40 s here; the CI machine is slower
  const random = seededRandom(2026);
  await openPage(page, realUrl);
  // The optimizer's tab in front: it asks the core nothing until a search, where the growth tab would compute and
  // plot 25 levels after every build, which this test does not look at.
  await page.locator('#tab-optimizer').click();
  const shown = [];
  for (let n = 0; n < randomBuilds; n += 1) {
    const choices = Array.from({ length: choicesPerBuild }, random);
    const extras = [pick(random, [0, 0, 5, 17]), pick(random, [0, 0, 3, 40]), pick(random, [0, 9]),
      pick(random, [0, 0, 2, -3]), pick(random, [0, 0, 15]), pick(random, [0, 0, 7, 30])];
    shown.push(await page.evaluate(`(${clickBuildInPage})(${JSON.stringify({ choices, extras })}); (${readShownBuild})()`));
  }
  await expect(page.locator('#notice')).toBeHidden();
  // The tool evaluates the code the page shows, which must hold the build the page shows.
  const expected = statsOfCodes(shown.map((build) => build.code));
  for (const [n, build] of shown.entries())
    await test.step(`build ${n}: ${JSON.stringify(build)}`, () => expectSameFigures(build, expected[n]));
});

test('a link with a code opens that build, and the page\'s copied link works in vexlo-cli', async ({ page, realUrl }) => {
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  const code = vexloCli('code', '--hero', '7', '--level', '13', '--items', '1,2', '--extra', '1,2,3,4,5,6').trim();
  await openPage(page, `${realUrl}#${code}`);
  await expect(page.locator('#notice')).toBeHidden();
  const opened = await page.evaluate(readShownBuild);
  expect(opened).toMatchObject({ hero: 7, level: 13, items: [1, 2, 0, 0, 0, 0], extras: [1, 2, 3, 4, 5, 6] });
  expectSameFigures(opened, cliJson('stats', '--build', code));
  await page.locator('#level-up').click();
  await page.locator('#copy-link').click();
  const copied = decodeURIComponent(new URL(await page.evaluate(() => navigator.clipboard.readText())).hash.slice(1));
  expect(copied).not.toBe(code);
  expectSameFigures(await page.evaluate(readShownBuild), cliJson('stats', '--build', copied));
  await expect.poll(() => decodeURIComponent(new URL(page.url()).hash.slice(1))).toBe(copied);
});
