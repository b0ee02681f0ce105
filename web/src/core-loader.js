// Brings up the model's core: the data bundle and the WebAssembly module, each failure as one clear message
// instead of a blank page.
import { t } from './language.js';

export const bundleFile = 'vexlo-data.bin';
export const coreApiFile = './vexlo-core-api.mjs';

export class PageError extends Error {}

export function hasWebAssembly() {
  return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
}

export async function fetchBundle() {
  let response;
  try {
    response = await fetch(bundleFile);
  } catch {
    throw new PageError(t('bundleMissing'));
  }
  if (!response.ok) throw new PageError(t('bundleMissing'));
  return new Uint8Array(await response.arrayBuffer());
}

export async function importCoreApi() {
  try {
    return await import(/* the core is built beside the page, not bundled into it */ coreApiFile);
  } catch {
    throw new PageError(t('coreMissing'));
  }
}

// The loader's own message names what is wrong with the bundle; anything else is the module failing to start.
export async function openCoreWith(api, bytes) {
  try {
    return await api.openCore(bytes);
  } catch (error) {
    throw new PageError(`${t('coreFailed')} ${error?.message ?? error}`);
  }
}
