// The module's WebAssembly comes inside it as a data: URL. Without fetch the
// glue decodes it in place; with fetch it would first try to fetch it, which
// the page's Content-Security-Policy (no connect-src) refuses, loudly.
var fetch;
