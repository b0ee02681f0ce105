// The WebAssembly core against vexlo-cli over the same game data: it loads
// the sample data's bundle, prints every figure of random builds as the
// command line does, byte for byte, shares build codes with it both ways,
// finds the same best items, refuses what the model refuses, and refuses a
// damaged bundle with the loader's own line.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { buildArgs, cli, cliOutput, paths } from './cli.mjs';
import { randomSource } from './random.mjs';

const kRandomBuilds = 2000;
const kSeed = 20261217;
const kInt32 = [-2147483648, 2147483647];

let work;
let bundle;
let openCore;
let core;

before(async () => {
  work = await mkdtemp(path.join(tmpdir(), 'vexlo-wasm-'));
  bundle = new Uint8Array(await readFile(paths.bundle));
  ({ openCore } = await import(pathToFileURL(path.join(paths.core, 'vexlo-core-api.mjs'))));
  core = await openCore(bundle);
});

after(async () => {
  await rm(work, { recursive: true, force: true });
});

// What the taverns and shops offer, as the core lists them.
function offer() {
  const records = core.records();
  return {
    heroes: records.taverns.flatMap((tavern) => tavern.heroes.map((hero) => hero.sn)),
    items: records.shops.flatMap((shop) => shop.items.map((item) => item.sn)),
  };
}

// Mostly what players type; now and then the ends of the 32-bit range,
// where the figures saturate.
function randomExtra(random, low, high) {
  return random.between(0, 19) === 0 ? random.pick(kInt32) : random.between(low, high);
}

function randomBuilds(count, seed = kSeed) {
  const { heroes, items } = offer();
  const random = randomSource(seed);
  return Array.from({ length: count }, () => ({
    hero: random.pick(heroes),
    level: random.between(1, 25),
    // About one slot in four empty.
    items: Array.from({ length: 6 }, () => (random.between(0, 3) === 0 ? 0 : random.pick(items))),
    extras: [randomExtra(random, -20, 60), randomExtra(random, -20, 60),
      randomExtra(random, -20, 60), randomExtra(random, -10, 30), randomExtra(random, 0, 150),
      randomExtra(random, 0, 200)],
  }));
}

// The build as the session holds it after apply().
function appliedBuild(build) {
  assert.deepEqual(core.apply(build), { ok: true }, JSON.stringify(build));
  return core.state();
}

describe('the sample data through a bundle', () => {
  test('the core lists every offered hero the command line lists', async () => {
    const heroes = JSON.parse(await cliOutput(['heroes', '--json']));
    assert.deepEqual(offer().heroes.toSorted((a, b) => a - b),
      heroes.map((row) => row.HeroSN).toSorted((a, b) => a - b));
    assert.ok(offer().items.length > 0);
  });

  test(`${kRandomBuilds} random builds: every figure as vexlo-cli stats --json prints it`,
    async () => {
      const builds = randomBuilds(kRandomBuilds);
      const codes = builds.map((build) => core.encode(build));
      const file = path.join(work, 'codes.txt');
      await writeFile(file, codes.join('\n') + '\n');
      // One run of the command line for every build.
      const lines = (await cliOutput(['stats', '--codes', file, '--json'])).split('\n');
      assert.equal(lines.pop(), '');
      assert.equal(lines.length, builds.length);
      builds.forEach((build, n) => {
        const trace = JSON.stringify(build);
        assert.equal(core.text.stats(build), lines[n], trace);
        // The session's figures are the same, and so is its code.
        const state = appliedBuild(build);
        assert.deepEqual(state.stats, JSON.parse(lines[n]), trace);
        assert.equal(state.code, codes[n], trace);
      });
    });

  test('a code made in the core is the one vexlo-cli makes, and decodes to its build',
    async () => {
      for (const build of randomBuilds(4, kSeed + 1)) {
        const trace = JSON.stringify(build);
        const native = (await cliOutput(['code', ...buildArgs(build)])).trim();
        assert.equal(core.encode(build), native, trace);
        assert.deepEqual(core.decode(native), { ok: true, build, otherData: false }, trace);
      }
    });

  // The analysis queries for a few builds, each against its command.
  const analyses = {
    'breakdown() as stats --breakdown --json': ['breakdown',
      (build, code) => ['stats', '--build', code, '--breakdown', '--json']],
    'growth() as stats --level 1-25 --json': ['growth',
      (build) => ['stats', ...buildArgs({ ...build, level: '1-25' }), '--json']],
    'ranking() as heroes --json': ['ranking',
      (build) => ['heroes', ...buildArgs({ ...build, hero: undefined }), '--json']],
  };
  for (const [name, [query, argsOf]] of Object.entries(analyses)) {
    test(`${name} prints it, byte for byte`, async () => {
      for (const build of randomBuilds(3, kSeed + 2)) {
        const { code } = appliedBuild(build);
        assert.equal(core.text[query]() + '\n', await cliOutput(argsOf(build, code)),
          JSON.stringify(build));
      }
    });
  }

  test('ranking() sorts as vexlo-cli heroes --sort does', async () => {
    const [build] = randomBuilds(1, kSeed + 3);
    appliedBuild(build);
    const expected = await cliOutput(['heroes', ...buildArgs({ ...build, hero: undefined }),
      '--sort', 'DPS', '--json']);
    assert.equal(core.text.ranking('DPS') + '\n', expected);
  });

  const searches = [
    { name: "the README's example", hero: 74, level: 25, options: { budget: 6000, goal: 'dps' },
      args: ['--budget', '6000', '--goal', 'dps'] },
    { name: 'a weighted goal with limits, kept items and the three best',
      hero: 74, level: 12,
      options: { budget: 4000, goal: 'dps=1,ehp=0.05', min: { hp: 900 }, max: { mp: 2000 },
        top: 3, exclude: [2], slots: 3 },
      args: ['--budget', '4000', '--goal', 'dps=1,ehp=0.05', '--min', 'hp=900', '--max',
        'mp=2000', '--top', '3', '--exclude', '2', '--slots', '3'] },
    { name: 'a limit out of reach', hero: 74, level: 1,
      options: { budget: 300, goal: 'hp', min: { hp: 99999 } },
      args: ['--budget', '300', '--goal', 'hp', '--min', 'hp=99999'] },
  ];
  for (const search of searches) {
    test(`optimize: ${search.name} as vexlo-cli optimize --json answers`, async () => {
      appliedBuild({ hero: search.hero, level: search.level, items: [], extras: [] });
      const native = await cli(['optimize', '--hero', String(search.hero), '--level',
        String(search.level), ...search.args, '--json', '--data', paths.data]);
      assert.ok(native.code === 0 || native.code === 1, native.stderr);
      assert.equal(core.text.optimize(search.options) + '\n', native.stdout);
    });
  }

  test('optimize stops when its progress says so, and says it was cancelled', () => {
    appliedBuild({ hero: 74, level: 25, items: [], extras: [] });
    let calls = 0;
    const shares = [];
    const result = core.optimize({ budget: 6000, goal: 'dps' }, (share) => {
      shares.push(share);
      return ++calls === 2;
    });
    assert.equal(calls, 2);
    assert.ok(shares.every((share) => share >= 0 && share <= 1), String(shares));
    assert.equal(result.cancelled, true);
    assert.equal(result.proven, false);
    assert.throws(() => core.optimize({ budget: 6000, goal: 'nonsense' }), /./);
  });
});

describe('numbers the model refuses', () => {
  // What the session answers is its own text, and it keeps the build.
  const refused = {
    'an extra beyond 32 bits': (c) => c.apply({ hero: 74, level: 3, items: [], extras: [2 ** 31] }),
    'a level that is not whole': (c) => c.apply({ hero: 74, level: 2.5, items: [], extras: [] }),
    'a hero beyond 32 bits': (c) => c.selectHero(2 ** 32 + 74),
    'extras that are not numbers': (c) => c.setExtras(['x']),
    'a slot beyond 32 bits': (c) => c.sell(2 ** 32 + 1),
  };
  for (const [name, command] of Object.entries(refused)) {
    test(`${name}: refused with the session's text, nothing changed`, () => {
      appliedBuild({ hero: 74, level: 7, items: [], extras: [] });
      const before = core.state();
      const answer = command(core);
      assert.equal(answer.ok, false);
      assert.ok(answer.refusal.length > 0);
      assert.deepEqual(core.state(), before);
    });
  }

  test('a code for a build that would not come back is refused, not made', () => {
    assert.throws(() => core.encode({ hero: 74, level: 26, items: [], extras: [] }),
      (error) => error.message.length > 0);
  });
});

describe('a bundle the loader refuses', () => {
  // The loader's line, as check-bundle prints it after its own name.
  async function refusalOf(bytes) {
    const file = path.join(work, 'refused.vxb');
    await writeFile(file, bytes);
    const checked = await cli(['check-bundle', file]);
    assert.equal(checked.code, 2);
    return checked.stderr.replace(/^vexlo-cli check-bundle: /, '').trimEnd();
  }

  const damaged = {
    empty: () => new Uint8Array(),
    truncated: () => bundle.subarray(0, bundle.length - 1),
    'of another version': () => Uint8Array.from(bundle, (byte, n) => (n === 4 ? 9 : byte)),
    'with a changed byte': () => Uint8Array.from(bundle, (byte, n) => (n === 100 ? byte ^ 1 : byte)),
  };
  for (const [name, make] of Object.entries(damaged)) {
    test(`${name}: the core refuses it with the loader's line`, async () => {
      const bytes = make();
      const refusal = await refusalOf(bytes);
      await assert.rejects(openCore(bytes), { message: refusal });
    });
  }
});
