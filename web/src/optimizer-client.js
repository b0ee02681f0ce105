// Runs one optimizer search in a Web Worker. Cancelling ends the worker at once, whatever the core is doing; the
// next search starts a fresh one.
export class OptimizerClient {
  constructor(bundleBytes) {
    this.bundleBytes = bundleBytes;
    this.worker = null;
    this.finish = null;
  }

  // Resolves with {result} or {refusal} or {cancelled:true}; onProgress(shareDone) as the search goes.
  run(build, options, onProgress) {
    this.cancel();
    this.worker = new Worker('optimizer-worker.js', { type: 'module' });
    return new Promise((resolve) => {
      this.finish = (answer) => {
        this.worker?.terminate();
        this.worker = null;
        this.finish = null;
        resolve(answer);
      };
      this.worker.onmessage = ({ data }) => {
        if ('progress' in data) onProgress(data.progress);
        else this.finish(data);
      };
      this.worker.onerror = (event) => this.finish({ refusal: event.message || 'worker failed' });
      this.worker.postMessage({ bundleBytes: this.bundleBytes, build, options });
    });
  }

  get running() {
    return this.worker !== null;
  }

  cancel() {
    this.finish?.({ cancelled: true });
  }
}
