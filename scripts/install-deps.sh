#!/usr/bin/env bash
# Installs every Debian package the build and the tests need, then unpacks the
# header-only msgpack-cxx beside the build tree and installs the pinned font
# and IP-to-country packages there. Quick when all is present.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
third_party="${MIRELK_THIRD_PARTY_DIR:-$here/build/third_party}"

packages=(
  build-essential cmake ninja-build ccache mold pkg-config git python3
  libsodium-dev libsqlite3-dev sqlite3 libfmt-dev liblwip-dev libssl-dev
  libboost1.81-dev libboost-json1.81-dev libboost-system1.81-dev
  librust-blake3-dev b3sum python3-mnemonic
  libgtest-dev libgmock-dev libbenchmark-dev
  libmaxminddb-dev mmdb-bin
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-websockets-dev qt6-svg-dev qt6-5compat-dev qt6-multimedia-dev libglib2.0-dev qt6-l10n-tools
  qt6-tools-dev-tools libqt6opengl6-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtqml-workerscript qml6-module-qt-labs-settings qml6-module-qt-labs-platform
  qml6-module-qt-labs-qmlmodels qml6-module-qt-labs-folderlistmodel qml6-module-qt5compat-graphicaleffects
  qml6-module-qtcore qt6-image-formats-plugins
  qml6-module-qtmultimedia qml6-module-qtwebsockets qml6-module-qttest
  qtkeychain-qt6-dev libsecret-1-0 libzxing-dev libqrencode-dev
  dbus-daemon xvfb xauth x11-utils openbox xdotool libgl1-mesa-dri qt6-qpa-plugins iproute2 procps util-linux
  python3-fonttools python3-brotli fonts-manrope iso-flags-svg fonts-noto-color-emoji
  fonts-noto-cjk fonts-noto-core
  ffmpeg espeak-ng gstreamer1.0-plugins-good gstreamer1.0-libav
)
# npm installs the font packages; a machine that already has an npm of its
# own keeps it.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# msgpack-cxx: the Debian package depends on Boost 1.74, which conflicts with
# 1.81. It is header-only, so its files are unpacked rather than installed.
if [ ! -f "$third_party/msgpack/usr/include/msgpack.hpp" ]; then
  mkdir -p "$third_party/msgpack"
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  if ! (cd "$tmp" && apt-get download libmsgpack-cxx-dev >/dev/null 2>&1); then
    as_root apt-get update -q
    (cd "$tmp" && apt-get download libmsgpack-cxx-dev)
  fi
  dpkg-deb -x "$tmp"/libmsgpack-cxx-dev_*.deb "$third_party/msgpack"
fi
# The fonts' packages, exactly as the lock file pins them (no install scripts
# run). Done again only when the lock file changes.
fonts_src="$here/app/tools/fonts"
fonts_dir="$third_party/fontsource"
if ! cmp -s "$fonts_src/package-lock.json" "$fonts_dir/package-lock.json" || [ ! -d "$fonts_dir/node_modules" ]; then
  rm -rf "$fonts_dir"
  mkdir -p "$fonts_dir"
  cp "$fonts_src/package.json" "$fonts_src/package-lock.json" "$fonts_dir/"
  (cd "$fonts_dir" && npm ci --ignore-scripts --no-audit --no-fund)
fi
# The IP-to-country data set the build turns into the program's country
# file, at the version and checksum its lock file pins.
geoip_src="$here/app/tools/geoip"
geoip_dir="$third_party/geoip"
if ! cmp -s "$geoip_src/package-lock.json" "$geoip_dir/package-lock.json" || [ ! -d "$geoip_dir/node_modules" ]; then
  rm -rf "$geoip_dir"
  mkdir -p "$geoip_dir"
  cp "$geoip_src/package.json" "$geoip_src/package-lock.json" "$geoip_dir/"
  (cd "$geoip_dir" && npm ci --ignore-scripts --no-audit --no-fund)
fi
echo "Dependencies ready."
