#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test and run, and only those missing.
# Runs apt-get as root, or through sudo for another user.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config ccache lld clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6test6 libxcb1-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wine fonts-dejavu-core
  xvfb xauth x11-utils imagemagick libx11-dev libxdamage-dev openbox xdotool
  dbus-daemon dbus-session-bus-common at-spi2-core
  python3 python3-gi gir1.2-atspi-2.0 python3-pyatspi python3-networkx poppler-utils
  dpkg-dev file lintian appstream desktop-file-utils
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
