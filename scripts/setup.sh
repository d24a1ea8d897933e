#!/usr/bin/env bash
# Installs the Debian packages that one step of VELTO needs:
#   bash scripts/setup.sh        building VELTO (programs, Python module, Debian package) and running
#                                it, the desktop program and the Python examples included;
#   bash scripts/setup.sh test   also what the tests use: GoogleTest, Google Benchmark, Xvfb, poppler,
#                                LibreOffice, pytest and the checkers of the package;
#   bash scripts/setup.sh ci     also what continuous integration adds: clang with libFuzzer for the
#                                fuzz targets and clang-format for the layout check.
# Non-interactive and idempotent: it installs only what is missing and does nothing when all is there.
set -euo pipefail

build=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-svg-dev libxlsxwriter-dev libminizip-dev
       pybind11-dev python3-dev dpkg-dev xdg-utils
       python3-numpy python3-pandas python3-dask python3-distributed python3-matplotlib)
test=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth unzip poppler-utils libreoffice-calc-nogui
      fonts-liberation2 man-db desktop-file-utils shared-mime-info lintian python3-pytest)
ci=(clang libclang-rt-14-dev clang-format)

case "${1:-build}" in
  build) packages=("${build[@]}") ;;
  test) packages=("${build[@]}" "${test[@]}") ;;
  ci) packages=("${build[@]}" "${test[@]}" "${ci[@]}") ;;
  *) echo "usage: bash scripts/setup.sh [test|ci]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
