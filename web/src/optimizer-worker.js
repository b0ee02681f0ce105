// The optimizer's own thread: a core of its own, opened from the page's bundle bytes, so the page stays responsive
// while it searches. Cancel is the page ending this worker; progress goes back as the share of the search done.
let corePromise = null;

function openCore(bundleBytes) {
  corePromise ??= import('./vexlo-core-api.mjs').then((api) => api.openCore(bundleBytes));
  return corePromise;
}

self.onmessage = async ({ data }) => {
  try {
    const core = await openCore(data.bundleBytes);
    const applied = core.apply(data.build);
    if (!applied.ok) {
      self.postMessage({ refusal: applied.refusal });
      return;
    }
    let lastReport = 0;
    const result = core.optimize(data.options, (shareDone) => {
      const now = performance.now();
      if (now - lastReport > 100) {
        lastReport = now;
        self.postMessage({ progress: shareDone });
      }
      return false;
    });
    self.postMessage({ result });
  } catch (error) {
    self.postMessage({ refusal: String(error?.message ?? error) });
  }
};
