#!/usr/bin/env bash
# Sets up a Debian machine for the game, builds it, and runs it or its tests.
#
#   bash setup.sh            install what is missing, configure and build
#   bash setup.sh run [ARGS] ... then start the game with ARGS
#   bash setup.sh test       ... then run every test (warnings are errors)
#   bash setup.sh sanitize   build and run the unit tests under ASan and UBSan
set -euo pipefail

cd "$(dirname "$0")"
root=$(pwd)

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-gfx-dev
  libglm-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libutfcpp-dev desktop-file-utils
  fonts-dejavu-core xvfb xauth xdotool
)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "setup: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 4)

build() {
  local dir=$1
  shift
  local generator=()
  [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake -S "$root" -B "$dir" "${generator[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

mode=${1:-build}
[ $# -gt 0 ] && shift
install_packages
case "$mode" in
  build)
    build "$root/build"
    ;;
  run)
    build "$root/build"
    exec "$root/build/spades" "$@"
    ;;
  test)
    build "$root/build" -DSPADES_WERROR=ON
    ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
    ;;
  sanitize)
    build "$root/build-sanitize" -DSPADES_WERROR=ON -DSPADES_SANITIZE=ON -DSPADES_BENCH=OFF
    # Unit tests, then the end-to-end suites named *SanitizedTest, which run
    # the instrumented program itself on a bounded, seeded share of their cases.
    export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -L unit
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -L e2e \
      -R 'SanitizedTest\.' --no-tests=ignore
    ;;
  *)
    echo "setup: unknown mode '$mode' (build, run, test, sanitize)" >&2
    exit 2
    ;;
esac
