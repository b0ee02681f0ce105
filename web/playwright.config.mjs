// The browser tests run in Debian's own chromium, never a downloaded browser.
import { defineConfig } from '@playwright/test';

export default defineConfig({
  testDir: 'tests',
  globalSetup: './tests/global-setup.mjs',
  workers: 1,  // the machine's two cores are shared; one browser at a time keeps timings honest
  timeout: 60_000,
  reporter: [['list']],
  // The page's own behaviour against the stand-in core, and the page on the real WebAssembly core (make
  // test-web-core, which builds the site first).
  projects: [
    { name: 'page', testIgnore: /core-[a-z]+\.test\.mjs$/ },
    { name: 'core', testMatch: /core-[a-z]+\.test\.mjs$/ },
  ],
  use: {
    browserName: 'chromium',
    launchOptions: { executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' },
  },
});
