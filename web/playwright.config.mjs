// The browser tests run in Debian's own chromium, never a downloaded browser.
import { defineConfig } from '@playwright/test';

export default defineConfig({
  testDir: 'tests',
  globalSetup: './tests/global-setup.mjs',
  workers: 1,  // the machine's two cores are shared; one browser at a time keeps timings honest
  timeout: 60_000,
  reporter: [['list']],
  use: {
    browserName: 'chromium',
    launchOptions: { executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' },
  },
});
