#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
          libpng-dev zlib1g-dev libpugixml-dev nlohmann-json3-dev libssl-dev openssl clang libclang-rt-14-dev
          libfreetype-dev fonts-dejavu-core
          openjdk-17-jdk-headless)

# Cross builds for 64-bit and 32-bit ARM (presets arm64, armhf): the cross compilers, the user-mode
# emulator that runs their tests, and the target's own copies of the libraries the build links.
cross_arches=(arm64 armhf)
cross_libraries=(libc6 libstdc++6 libgtest-dev libgmock-dev libpng-dev zlib1g-dev libpugixml-dev libfreetype-dev)
packages+=(g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user)
for arch in "${cross_arches[@]}"; do
  for p in "${cross_libraries[@]}"; do packages+=("$p:$arch"); done
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
for arch in "${cross_arches[@]}"; do
  dpkg --print-foreign-architectures | grep -qx "$arch" || "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
done
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
