#!/usr/bin/env bash
# Set-up, build, start and test of Expérience de Tobrel on Debian 12.
#   ./tobrel.sh start            install what is missing, build, start the simulator
#   ./tobrel.sh test             install what is missing, build, run every test
#   ./tobrel.sh test-sanitizers  the tests again, built with AddressSanitizer and UBSan
#   ./tobrel.sh bench            build and run the benchmarks
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-declarative-dev libgtest-dev libbenchmark-dev
  libqt6widgets6 libqt6quick6 libqt6quickwidgets6 libqt6qml6 libqt6qmlmodels6 libqt6qmlworkerscript6
  libqt6opengl6 qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-shapes qml6-module-qtquick-window
  qml6-module-qtqml-workerscript qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() { # build <dir> [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

case "${1:-start}" in
  start)
    install_missing
    build build
    # Movie paths are taken from the working directory: start where the scenes lie.
    cd movies && exec ../build/tobrel ;;
  test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure -j"$(nproc)" ;;
  test-sanitizers)
    install_missing
    build build-asan -DTOBREL_SANITIZE=ON -DTOBREL_BENCH=OFF
    # Leak and UBSan options, with tests/lsan.supp, are set per test by CMake.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
      ctest --test-dir build-asan --output-on-failure -j"$(nproc)" ;;
  bench)
    install_missing
    build build
    for b in build/bench/bench_*; do [ -x "$b" ] && "$b"; done ;;
  *)
    echo "usage: $0 [start|test|test-sanitizers|bench]" >&2; exit 2 ;;
esac
