import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const webDir = resolve(dirname(fileURLToPath(import.meta.url)), '..');
export const repoDir = resolve(webDir, '..');
const buildDir = resolve(repoDir, process.env.BUILD ?? 'build');
export const screenshotDir = join(buildDir, 'web-screens');
export const standInSite = join(buildDir, 'web-stand-in');
export const realSite = join(buildDir, 'web');
export const cli = join(buildDir, 'tools/vexlo-cli');
export const dataTree = join(buildDir, 'app/Data');
