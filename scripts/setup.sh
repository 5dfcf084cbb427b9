#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-charts-dev qt6-multimedia-dev libgl-dev
  libsqlite3-dev sqlite3 libxlsxwriter-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth unzip zip
  openbox xdotool x11-apps x11-utils netpbm
  poppler-utils libreoffice-calc-nogui
  qtkeychain-qt6-dev
  qt6-webengine-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
