// Put before the module (--extern-pre-js): emscripten's loader reads the
// CommonJS names require and __dirname when it runs in Node, which an ES
// module lacks. In a browser or a worker this defines nothing.
const vexloInNode = typeof process === 'object' && typeof process.versions?.node === 'string';
var require = vexloInNode ? (await import('node:module')).createRequire(import.meta.url) : undefined;
var __dirname = vexloInNode ? new URL('.', import.meta.url).pathname : undefined;
