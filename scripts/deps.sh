#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the fuzz targets and the benchmarks need, only those that
# are missing: the list below, plus the ones whose version the machine decides: the clang runtime (the
# sanitizers of the asan preset, which builds with clang, and libFuzzer) of the clang installed or offered,
# and a JDK (the installed one, else the default one).
# Does nothing when all is installed. Runs as root or through sudo; `--dry-run` prints the choice and stops.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
          libpng-dev zlib1g-dev libpugixml-dev nlohmann-json3-dev libssl-dev openssl clang
          libfreetype-dev fonts-dejavu-core time python3 valgrind)

dry_run=0
[ "${1:-}" = "--dry-run" ] && dry_run=1

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# The clang runtime of clang's own version ("clang" depends on "clang-14": "libclang-rt-14-dev"); the package
# lists answer only while clang is not installed yet, and answer nothing before their first update.
clang_runtime() {
  local depends
  if installed clang; then
    depends=$(dpkg-query -W -f='${Depends}' clang)
  else
    depends=$(apt-cache depends clang 2>/dev/null | grep 'Depends:' || true)
  fi
  [[ $depends =~ clang-([0-9]+) ]] && echo "libclang-rt-${BASH_REMATCH[1]}-dev"
  return 0
}

# Any installed JDK serves the JVM host tests; without one, the lists' default.
jdk() {
  local found
  found=$(dpkg-query -W -f='${Package} ${Status}\n' 'openjdk-*-jdk-headless' 2>/dev/null |
          awk '/install ok installed/ { print $1; exit }')
  echo "${found:-default-jdk-headless}"
}

find_missing() {
  wanted=("${packages[@]}" "$(jdk)")
  local runtime
  runtime=$(clang_runtime)
  [ -n "$runtime" ] && wanted+=("$runtime")
  missing=()
  for p in "${wanted[@]}"; do installed "$p" || missing+=("$p"); done
  # Unknown until clang is installed or the lists name its version: ask again after the update.
  [ -n "$runtime" ] || missing+=("(the clang runtime)")
  return 0
}

# Cross builds for 64-bit and 32-bit ARM (presets arm64, armhf): the cross compilers, the user-mode
# emulator that runs their tests, and the target's own copies of the libraries the build links.
cross_arches=(arm64 armhf)
cross_libraries=(libc6 libstdc++6 libgtest-dev libgmock-dev libpng-dev zlib1g-dev libpugixml-dev libfreetype-dev)
packages+=(g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user)
for arch in "${cross_arches[@]}"; do
  for p in "${cross_libraries[@]}"; do packages+=("$p:$arch"); done
done

find_missing
if [ "$dry_run" -eq 1 ]; then
  echo "deps: wanted: ${wanted[*]}"
  echo "deps: missing: ${missing[*]:-none}"
  exit 0
fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "deps: run as root or install sudo; missing: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
for arch in "${cross_arches[@]}"; do
  dpkg --print-foreign-architectures | grep -qx "$arch" || "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
done
"${sudo_cmd[@]}" apt-get update -qq
find_missing
if [ -z "$(clang_runtime)" ]; then
  echo "deps: the package lists offer no clang to take the runtime's version from" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
