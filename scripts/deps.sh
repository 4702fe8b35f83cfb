#!/bin/bash
# Installs the Debian packages that Nociception needs and that are missing.
# Usage: scripts/deps.sh [build|test]   (test adds what the headless checks use)
set -euo pipefail

packages=(
  cmake ninja-build g++ libxcb1-dev
  qt6-base-dev qt6-declarative-dev
  libqt6widgets6 libqt6quickwidgets6
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-shapes
  qml6-module-qtqml-workerscript
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  fonts-dejavu-core qt6-translations-l10n
  pkg-config libseccomp-dev
)
if [[ "${1:-build}" == test ]]; then
  packages+=(xvfb xauth xdotool x11-utils x11-apps imagemagick qt6-declarative-dev-tools)
  # The lab report's tests read the PDF back.
  packages+=(poppler-utils)
  # scripts/hardening.sh: libFuzzer and the sanitizer runtimes with clang, its symbolizer.
  packages+=(clang-14 libclang-rt-14-dev llvm-14)
  packages+=(dpkg-dev desktop-file-utils appstream)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installation des paquets manquants : ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
