# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing, then configures and builds. Sourced, not run.

# What building and running Plandrix needs; scripts/run installs only these.
PLANDRIX_BUILD_PACKAGES=(
  cmake ninja-build g++ qt6-base-dev
  # exact rationals and floats of chosen precision (header-only)
  libboost-dev
  # SVG export (Print Support comes with qt6-base-dev)
  qt6-svg-dev
  # the translations: lupdate and lrelease, and their CMake files
  qt6-l10n-tools qt6-tools-dev
  # looked for by Qt's own CMake files: without it every configure says
  # "Could NOT find XKB"
  libxkbcommon-dev
  # the fonts the program names: Arial's metrics, Arabic glyphs, and the
  # symbols (✔ ✘ ⚠ ∪, subscript digits) for the window
  fonts-liberation fonts-noto-ui-core fonts-dejavu-core
)

# What the tests add.
PLANDRIX_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev
  # the German locale of the number tests
  locales
  # the window's tests on a virtual X display
  xvfb xdotool x11-utils
  # validation of the desktop files
  desktop-file-utils appstream
  # the Debian package: dpkg-shlibdeps, file (for CPack) and lintian
  dpkg-dev file lintian
  # the exported PDFs, rendered and read back
  poppler-utils
  # fuzzing and leak checks
  clang-14 libclang-rt-14-dev valgrind
  # the page's tests in headless Chromium
  chromium
)

# What the web build and serving the page need; scripts/run --web installs
# only these, scripts/test all three lists.
PLANDRIX_WEB_PACKAGES=(
  cmake ninja-build
  # the core as WebAssembly, and node to run its driver and tests
  emscripten node-acorn nodejs
  # the same header-only Boost as the desktop
  libboost-dev
  # the tables' writer (header-only)
  nlohmann-json3-dev
  # the translations' table is written from the .ts files by a tool built
  # for this machine, with Qt's XML reader, when no plain build gives it
  g++ qt6-base-dev
  # the page's fonts, cut down and converted to WOFF2; STIX Math for formulas
  fonttools woff2 fonts-liberation fonts-noto-ui-core fonts-dejavu-core fonts-stix
  # the local server of scripts/run --web
  python3
)
# npm ci installs the browser test's pinned playwright-core: with the
# machine's own npm, or Debian's where there is none.
command -v npm >/dev/null || PLANDRIX_TEST_PACKAGES+=(npm)

# plandrix_install LIST...: installs what is missing from the named lists.
plandrix_install() {
  local missing=()
  local list p
  for list in "$@"; do
    local -n packages=$list
    for p in "${packages[@]}"; do
      dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    unset -n packages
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

# plandrix_need_npm_registry: ends at once, saying why, when npm's registry
# cannot be reached; npm ci in tests/web fetches the page test's pinned
# playwright-core from it, which would otherwise fail only after the builds.
plandrix_need_npm_registry() {
  local registry said
  registry=$(npm config get registry 2>/dev/null) || registry="npm's registry"
  if said=$(timeout 30 npm ping --fetch-retries=0 --fetch-timeout=10000 2>&1); then
    return 0
  fi
  echo "The tests need the npm registry ($registry) for npm ci in tests/web, and it cannot be" >&2
  echo "reached: $(grep -m 1 -oE 'reason: .*' <<<"$said" || grep -m 1 -oE 'code .*' <<<"$said" ||
    echo 'no answer in 30 s')" >&2
  echo "Connect to the network, or name a registry or proxy that can be reached" >&2
  echo "(npm config set registry URL, npm config set proxy URL), then run it again." >&2
  exit 1
}

# plandrix_build DIR [cmake options...]
plandrix_build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@"
  cmake --build "$ROOT/$dir" -j "$(nproc)"
}
