# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing, then configures and builds into build/. Sourced, not run.

PACKAGES=(
  cmake ninja-build g++ libgtest-dev libbenchmark-dev qt6-base-dev locales
  # Arial's metrics and Arabic glyphs for the window
  fonts-liberation fonts-noto-ui-core
  # the window's start-up test, and validation of the desktop files
  xvfb xauth xdotool desktop-file-utils appstream
  # fuzzing and leak checks
  clang-14 libclang-rt-14-dev valgrind
  # the web build (WebAssembly) and its tests under node
  emscripten node-acorn nodejs
)

plandrix_install() {
  local missing=()
  local p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# plandrix_build DIR [cmake options...]
plandrix_build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@"
  cmake --build "$ROOT/$dir" -j "$(nproc)"
}
