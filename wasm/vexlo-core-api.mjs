// The WebAssembly core's JavaScript face: a thin wrapper over the C exports
// of wasm/CoreExports.cpp. It holds no rule, figure or user text; every
// answer is the core's JSON. See the README, "The model core in WebAssembly".
import createVexloCoreModule from './vexlo-core.mjs';

const SIX = 6;

function inNode() {
  return typeof process === 'object' && typeof process.versions?.node === 'string';
}

// Node has no fetch for a file: the module's bytes are read here.
async function nodeWasmBinary() {
  const { readFile } = await import('node:fs/promises');
  return readFile(new URL('./vexlo-core.wasm', import.meta.url));
}

// Numbers as the exports take them: doubles, whatever was given (the core
// refuses what is not a whole number in range).
function doubles(values) {
  return new Uint8Array(Float64Array.from(Array.from(values ?? [], Number)).buffer);
}

function six(values) {
  const numbers = Array.from(values ?? [], Number);
  while (numbers.length < SIX) numbers.push(0);
  return doubles(numbers.slice(0, SIX));
}

function buildArgs({ hero, level, items, extras }) {
  return [Number(hero), Number(level), six(items), six(extras)];
}
const BUILD_TYPES = ['number', 'number', 'array', 'array'];

function limitLines(figures) {
  return Object.entries(figures ?? {}).map(([figure, value]) => `${figure}=${value}`).join('\n');
}

// A query's answer: its JSON text, or an Error with the core's text.
function checked(text) {
  if (text.startsWith('{"error":')) throw new Error(JSON.parse(text).error);
  return text;
}

// The queries, each answered as the command line prints it: `core.text.X()`
// gives the JSON text (without the command line's closing line break),
// `core.X()` the parsed value.
const QUERIES = {
  records: ['vexlo_records', [], () => []],
  hero: ['vexlo_hero', ['number'], (sn) => [Number(sn)]],
  state: ['vexlo_state', [], () => []],
  stats: ['vexlo_stats', BUILD_TYPES, buildArgs],
  breakdown: ['vexlo_breakdown', [], () => []],
  growth: ['vexlo_growth', [], () => []],
  ranking: ['vexlo_ranking', ['string'], (sortField = '') => [String(sortField)]],
};

// The session's commands: each answers {ok:true} or {ok:false, refusal}.
const COMMANDS = {
  // the tavern, hero and shop start-up opens on, drawn by the model from a whole seed (0 … 2³² − 1)
  openFirstSelection: ['vexlo_open_first_selection', ['number'], (seed) => [Number(seed)]],
  selectTavern: ['vexlo_select_tavern', ['number'], (n) => [Number(n)]],
  selectHero: ['vexlo_select_hero', ['number'], (sn) => [Number(sn)]],
  setLevel: ['vexlo_set_level', ['number'], (level) => [Number(level)]],
  stepLevel: ['vexlo_step_level', ['number'], (steps) => [Number(steps)]],
  openShop: ['vexlo_open_shop', ['number'], (n) => [Number(n)]],
  buy: ['vexlo_buy', ['number', 'number'], (shop, place) => [Number(shop), Number(place)]],
  sell: ['vexlo_sell', ['number'], (slot) => [Number(slot)]],
  setExtras: ['vexlo_set_extras', ['array'], (extras) => [six(extras)]],
  apply: ['vexlo_apply', BUILD_TYPES, buildArgs],
  undo: ['vexlo_undo', [], () => []],
  redo: ['vexlo_redo', [], () => []],
};

class Core {
  #module;

  constructor(module) {
    this.#module = module;
    const call = (name, types, args) => this.#module.ccall(name, 'string', types, args);
    this.text = {};
    for (const [query, [name, types, argsOf]] of Object.entries(QUERIES)) {
      this.text[query] = (...given) => checked(call(name, types, argsOf(...given)));
      this[query] = (...given) => JSON.parse(this.text[query](...given));
    }
    this.text.optimize = (options, onProgress) => this.#optimizeText(options, onProgress);
    for (const [command, [name, types, argsOf]] of Object.entries(COMMANDS)) {
      this[command] = (...given) => JSON.parse(call(name, types, argsOf(...given)));
    }
  }

  open(bundleBytes) {
    const bytes = bundleBytes instanceof Uint8Array ? bundleBytes : new Uint8Array(bundleBytes);
    const answer = JSON.parse(this.#module.ccall('vexlo_open', 'string', ['array', 'number'],
      [bytes, bytes.length]));
    if (!answer.ok) throw new Error(answer.refusal);
  }

  // "VX1-…"; an Error with the desktop's refusal for a build its code would
  // not bring back.
  encode(build) {
    const answer = JSON.parse(this.#module.ccall('vexlo_encode', 'string', BUILD_TYPES,
      buildArgs(build)));
    if (!answer.ok) throw new Error(answer.refusal);
    return answer.code;
  }

  // {ok:true, build, otherData[, notice]} or {ok:false, refusal}.
  decode(code) {
    return JSON.parse(this.#module.ccall('vexlo_decode', 'string', ['string'], [String(code)]));
  }

  applyCode(code) {
    const decoded = this.decode(code);
    return decoded.ok ? this.apply(decoded.build) : decoded;
  }

  // options: {budget, goal, min: {FIGURE: V}, max: {…}, top, keep, exclude,
  // slots}. onProgress(shareDone) is called now and then with the share of
  // the search done (0 … 1) and may return true to stop it; the answer then
  // says cancelled. Throws an Error with the model's text for options it
  // refuses. Run it in a Web Worker: it holds the thread until it ends.
  optimize(options, onProgress) {
    return JSON.parse(this.#optimizeText(options, onProgress));
  }

  #optimizeText(options, onProgress) {
    const module = this.#module;
    const keep = Array.from(options.keep ?? []);
    const exclude = Array.from(options.exclude ?? []);
    const hasSlots = options.slots !== undefined && options.slots !== null;
    const progress = onProgress ? module.addFunction((done) => (onProgress(done) ? 1 : 0), 'id') : 0;
    try {
      return checked(module.ccall('vexlo_optimize', 'string',
        ['number', 'string', 'string', 'string', 'array', 'number', 'array', 'number', 'number',
          'number', 'number', 'number'],
        [Number(options.budget ?? 0), String(options.goal ?? ''), limitLines(options.min),
          limitLines(options.max), doubles(keep), keep.length, doubles(exclude), exclude.length,
          hasSlots ? 1 : 0, Number(options.slots ?? 0), Number(options.top ?? 1), progress]));
    } finally {
      if (progress) module.removeFunction(progress);
    }
  }
}

// Loads the module and opens the data bundle (a Uint8Array). Throws
// Error(message) with the loader's one-line message for a bundle it cannot
// use: empty, truncated, of another version, with a wrong checksum or
// holding values the model cannot use.
export async function openCore(bundleBytes, moduleOptions = {}) {
  const options = { ...moduleOptions };
  if (!options.wasmBinary && inNode()) options.wasmBinary = await nodeWasmBinary();
  const core = new Core(await createVexloCoreModule(options));
  core.open(bundleBytes);
  return core;
}
