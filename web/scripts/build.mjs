// Builds the static site: the page's script and style bundled by esbuild, the page itself, the WebAssembly core,
// the data bundle and the Data tree's pictures as they are.
//   node scripts/build.mjs --out DIR [--core DIR --bundle FILE --pictures DIR]
// Without --core the page alone is built (its tests put a stand-in core in its place).
import { build } from 'esbuild';
import { cpSync, existsSync, mkdirSync, rmSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const coreFiles = ['vexlo-core.mjs', 'vexlo-core.wasm', 'vexlo-core-api.mjs'];
const bundleName = 'vexlo-data.bin';

const here = dirname(fileURLToPath(import.meta.url));
const source = resolve(here, '../src');

function fail(message) {
  console.error(`web build: ${message}`);
  process.exit(2);
}

function requireFile(path, what) {
  if (!existsSync(path) || !statSync(path).isFile()) fail(`${what} is missing: ${path}`);
}

const { values } = parseArgs({ options: {
  out: { type: 'string' }, core: { type: 'string' }, bundle: { type: 'string' }, pictures: { type: 'string' },
} });
if (!values.out) fail('--out DIR is needed');
const out = resolve(values.out);
if (values.core) {
  for (const file of coreFiles) requireFile(join(values.core, file), 'a core file');
  if (!values.bundle) fail('--bundle FILE is needed with --core');
  requireFile(values.bundle, 'the data bundle');
  if (!values.pictures || !existsSync(join(values.pictures, 'Image'))) fail('--pictures names the Data tree holding Image/');
}

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
await build({
  entryPoints: [join(source, 'page.js'), join(source, 'optimizer-worker.js'), join(source, 'page.css')],
  outdir: out,
  bundle: true,
  format: 'esm',
  splitting: true,  // the chart library in a piece of its own, loaded when first drawn
  chunkNames: 'chunks/[name]-[hash]',
  minify: true,
  target: ['es2022'],
  external: ['./vexlo-core-api.mjs'],
  logLevel: 'warning',
});
cpSync(join(source, 'index.html'), join(out, 'index.html'));
if (values.core) {
  for (const file of coreFiles) cpSync(join(values.core, file), join(out, file));
  cpSync(values.bundle, join(out, bundleName));
  cpSync(join(values.pictures, 'Image'), join(out, 'Image'), { recursive: true });
}
console.log(`web build: ${out}${values.core ? '' : ' (the page alone, no core)'}`);
