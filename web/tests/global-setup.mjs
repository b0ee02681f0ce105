// The page alone, with the stand-in core beside it, for the tests of the page's own behaviour.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { standInSite, webDir } from './paths.mjs';

// A one-pixel GIF: every picture of the stand-in data.
const pixel = Buffer.from('R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==', 'base64');

export default function globalSetup() {
  execFileSync(process.execPath, [join(webDir, 'scripts/build.mjs'), '--out', standInSite], { stdio: 'inherit' });
  cpSync(join(webDir, 'tests/stand-in/vexlo-core-api.mjs'), join(standInSite, 'vexlo-core-api.mjs'));
  writeFileSync(join(standInSite, 'vexlo-data.bin'), 'stand-in bundle');
  for (const folder of ['Hero', 'Item']) mkdirSync(join(standInSite, 'Image', folder), { recursive: true });
  writeFileSync(join(standInSite, 'Image/Hero/portrait.gif'), pixel);
  writeFileSync(join(standInSite, 'Image/Item/item.gif'), pixel);
}
