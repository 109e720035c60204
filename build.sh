#!/usr/bin/env bash
# Drenmak's build entry point.
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake g++ qt6-base-dev libgl1-mesa-dev libsqlite3-dev libgtest-dev
          libgmock-dev libbenchmark-dev fonts-noto-core)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

JOBS=$(nproc 2>/dev/null || echo 2)

configure() {  # configure DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

case "${1:-}" in
  run)
    install_missing
    configure build
    cmake --build build -j "$JOBS" --target drenmak
    exec ./build/bin/drenmak
    ;;
  test)
    install_missing
    configure build
    cmake --build build -j "$JOBS"
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS" --timeout 600)
    # The monkey run, under AddressSanitizer and UndefinedBehaviorSanitizer.
    if [ -f tests/monkey/CMakeLists.txt ]; then
      configure build-asan -DDRENMAK_SANITIZE=ON -DDRENMAK_GUI=OFF -DDRENMAK_BENCH=OFF
      cmake --build build-asan -j "$JOBS" --target drenmak-monkey monkey_tests
      (cd build-asan && ctest --output-on-failure -L monkey --timeout 900)
    fi
    ;;
  *)
    echo "usage: ./build.sh run | test" >&2
    exit 2
    ;;
esac
