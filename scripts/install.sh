#!/usr/bin/env bash
# Installs what the builds and the tests need (Debian 12, as root): the
# packages, the German locale of the second test run and the machine-wide setup
# key. Safe to run again: it installs nothing that is present.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libxlsxwriter-dev libpugixml-dev
  libgtest-dev liblapack-dev
  locales xvfb xauth
  python3-openpyxl libreoffice-calc-nogui poppler-utils fonts-crosextra-carlito
  python3-html5lib
  clang libclang-rt-14-dev llvm  # the second compiler, libFuzzer, the sanitizers' symbolizer
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The suite runs a second time under a decimal-comma locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi

# The machine-wide setup key of a single-machine installation: help and
# examples beside the program. Written once; an administrator's file is kept.
MACHINE_REGISTRY="/etc/xdg/Veltrane Fundara/Registry.ini"
if [[ ! -f "$MACHINE_REGISTRY" ]]; then
  mkdir -p "$(dirname "$MACHINE_REGISTRY")"
  printf '[Software]\nVeltrane\\Applications\\Fundara\\Setup\\Install%%20Type=kvServer\n' > "$MACHINE_REGISTRY"
fi

