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

// `vexlo-cli stats --build CODE --json` for each code, in order, from one run of the tool.
export function statsOfCodes(codes) {
  const lines = execFileSync(cli, ['stats', '--codes', '-', '--json', '--data', dataTree],
    { input: `${codes.join('\n')}\n`, encoding: 'utf8', maxBuffer: 64 << 20 });
  return lines.trim().split('\n').map((line) => JSON.parse(line));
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
