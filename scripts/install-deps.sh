#!/usr/bin/env bash
# Installs the Debian packages a step needs, and only those that are missing:
#   install-deps.sh build   what configuring and building need (make run)
#   install-deps.sh test    that, plus the fuzzers' compiler and the validators (make test)
# Runs apt-get only when something is missing; uses sudo when not root.
set -euo pipefail

build=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-liberation librsvg2-bin
)
test=(
    clang libclang-rt-14-dev
    dpkg-dev file desktop-file-utils appstream
)

packages=("${build[@]}")
if [ "${1:-build}" = "test" ]; then
    packages+=("${test[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
