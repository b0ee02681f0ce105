// The native side of the comparisons: the built vexlo-cli over the Data tree
// the bundle was written from.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

// Set by scripts/test-wasm.sh (make test-wasm).
export const paths = {
  cli: process.env.VEXLO_CLI,       // build/tools/vexlo-cli
  data: process.env.VEXLO_DATA,     // build/app/Data
  bundle: process.env.VEXLO_BUNDLE, // the bundle export-bundle wrote from that Data tree
  core: process.env.VEXLO_CORE_DIR, // the folder of vexlo-core-api.mjs
};
for (const [name, value] of Object.entries(paths)) {
  if (!value) throw new Error(`tests/wasm: no ${name} path given (run scripts/test-wasm.sh)`);
}

// {code, stdout, stderr}; a non-zero exit is an answer, not a throw.
export async function cli(args) {
  try {
    const { stdout, stderr } = await run(paths.cli, args, { maxBuffer: 256 << 20 });
    return { code: 0, stdout, stderr };
  } catch (error) {
    if (typeof error.code !== 'number') throw error;
    return { code: error.code, stdout: error.stdout, stderr: error.stderr };
  }
}

// The command's standard output over the sample data; anything but exit 0
// fails.
export async function cliOutput(args) {
  const result = await cli([...args, '--data', paths.data]);
  if (result.code !== 0) throw new Error(`vexlo-cli ${args.join(' ')}: ${result.stderr}`);
  return result.stdout;
}

// The command-line arguments of a build, as `stats`, `heroes` and `code`
// take them (heroes without the hero).
export function buildArgs({ hero, level, items, extras }) {
  return [...(hero === undefined ? [] : ['--hero', String(hero)]), '--level', String(level),
    '--items', items.join(','), '--extra', extras.join(',')];
}
