// The WebAssembly core in Node beside the native build, in one run:
//   - the calculation of a build from its hero and item totals
//     (bench/CoreEvaluation.cpp): natively with the portable extended type
//     and with the x87 long double (bench_extended), and the same source
//     compiled to WebAssembly (vexlo-core-bench), called from Node;
//     goal: WebAssembly ≤ 2 × the native portable build;
//   - a whole build through the core's API, the figures as JSON
//     (core.text.stats), for what a page's click costs;
//   - the README's optimizer example (hero 74, level 25, budget 6000, dps)
//     in Node; goal ≤ 3 s.
// Usage: node --no-experimental-fetch bench/wasm-core.mjs BUILD_DIR CORE_DIR BUNDLE [OUT.json]
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [build, coreDir, bundleFile, out] = process.argv.slice(2);
if (!build || !coreDir || !bundleFile) {
  console.error('usage: node bench/wasm-core.mjs BUILD_DIR CORE_DIR BUNDLE [OUT.json]');
  process.exit(2);
}

// Nanoseconds per calculation of each native arithmetic, by Google Benchmark.
function nativeCalculationNs() {
  const json = execFileSync(path.join(build, 'bench', 'bench_extended'),
    ['--benchmark_format=json', '--benchmark_repetitions=5',
      '--benchmark_report_aggregates_only=true'],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  const median = (name) => JSON.parse(json).benchmarks
    .find((run) => run.name === `evaluateWith/${name}_median`).cpu_time;
  return { portable: median('Portable'), native: median('Native') };
}

// Processor time, as Google Benchmark's cpu_time counts it, in nanoseconds:
// on a busy machine the wall clock also counts the other processes' turns.
function cpuNs(body) {
  const start = process.cpuUsage();
  body();
  const used = process.cpuUsage(start);
  return (used.user + used.system) * 1000;
}

// The median over rounds of the processor time per call, in nanoseconds.
function timePerCall(calls, rounds, body) {
  const times = [];
  for (let round = 0; round < rounds; round += 1) {
    times.push(cpuNs(() => { for (let n = 0; n < calls; n += 1) body(n); }) / calls);
  }
  return times.sort((a, b) => a - b)[Math.floor(rounds / 2)];
}

const createBench = (await import(pathToFileURL(path.join(coreDir, 'vexlo-core-bench.mjs')))).default;
const calculation = await createBench({
  wasmBinary: readFileSync(path.join(coreDir, 'vexlo-core-bench.wasm')),
});
const evaluate = calculation._vexlo_evaluate_core;
timePerCall(200000, 1, evaluate);  // warm-up: the engine's optimizing tier
const wasmNs = timePerCall(1000000, 7, evaluate);
const nativeNs = nativeCalculationNs();

const { openCore } = await import(pathToFileURL(path.join(coreDir, 'vexlo-core-api.mjs')));
const core = await openCore(new Uint8Array(readFileSync(bundleFile)));
const builds = [
  { hero: 74, level: 25, items: [51, 125, 125, 125, 125, 125], extras: [0, 0, 0, 0, 0, 0] },
  { hero: 74, level: 8, items: [1, 2, 0, 0, 0, 0], extras: [3, 0, 0, 1, 10, 5] },
];
timePerCall(2000, 1, (n) => core.text.stats(builds[n % 2]));
const statsNs = timePerCall(5000, 7, (n) => core.text.stats(builds[n % 2]));

core.apply({ hero: 74, level: 25, items: [], extras: [] });
let answer;
const optimizerMs = cpuNs(() => { answer = core.optimize({ budget: 6000, goal: 'dps' }); }) / 1e6;

const figures = {
  calculationNativeX87Ns: nativeNs.native,
  calculationNativePortableNs: nativeNs.portable,
  calculationWasmNs: wasmNs,
  wasmOverNativePortable: wasmNs / nativeNs.portable,
  statsJsonWasmNs: statsNs,
  optimizerExampleMs: optimizerMs,
  optimizerProven: answer.proven,
};
const ns = (value) => `${value.toFixed(0)} ns`;
console.log(`calculation: native x87 ${ns(nativeNs.native)}, native portable ${ns(nativeNs.portable)},`
  + ` WebAssembly in Node ${ns(wasmNs)}: ${figures.wasmOverNativePortable.toFixed(2)} × the`
  + ' portable build (goal ≤ 2 ×)');
console.log(`a build's figures as JSON through the core's API: ${(statsNs / 1000).toFixed(1)} µs`);
console.log(`README optimizer example in Node: ${optimizerMs.toFixed(0)} ms of processor time (goal ≤ 3000 ms),`
  + ` proven ${answer.proven}`);
if (out) writeFileSync(out, `${JSON.stringify(figures, null, 2)}\n`);
