# The web build: the core, the driver and the page's bindings compiled to
# WebAssembly with Debian's emscripten, into build-web/. Sourced after
# setup.sh, whose package list brings emscripten, node-acorn and nodejs.
#
# Debian's emscripten needs nothing set up: its configuration
# (/usr/share/emscripten/.emscripten) comes before ~/.emscripten, and its
# libraries come prebuilt in a frozen cache that root and other users alike
# only read, so no network is needed. The one thing a node that is not
# Debian's own lacks, NODE_PATH for acorn, the build sets itself.

# plandrix_web_build [cmake options...]
plandrix_web_build() {
  emcmake cmake -S "$ROOT" -B "$ROOT/build-web" -G Ninja "$@"
  cmake --build "$ROOT/build-web" -j "$(nproc)"
}
