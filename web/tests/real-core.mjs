// What the tests against the real core share: the command-line tool's answers, and a seeded random source so that
// a failing build can be made again.
import { execFileSync } from 'node:child_process';
import { cli, dataTree } from './paths.mjs';

export function vexloCli(...args) {
  return execFileSync(cli, [...args, '--data', dataTree], { encoding: 'utf8' });
}

export function cliJson(...args) {
  return JSON.parse(vexloCli(...args, '--json'));
}

// `vexlo-cli stats --json` for each build ({hero, level, items, extras}), in order.
export function statsOfBuilds(builds) {
  return builds.map(({ hero, level, items, extras }) => cliJson('stats', '--hero', String(hero), '--level', String(level),
    '--items', items.join(','), '--extra', extras.join(',')));
}

// Small, fast and the same on every machine (mulberry32).
export function seededRandom(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export function pick(random, list) {
  return list[Math.floor(random() * list.length)];
}
