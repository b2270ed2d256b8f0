#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Idempotent: quiet and quick when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6
  qt6-qpa-plugins libgl-dev libxkbcommon-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core clang-format
  desktop-file-utils  # the installer's menu entries are checked by desktop-file-validate
  clang  # make fuzz: the libFuzzer targets
  lld  # links the test build (a third of the time of the default linker)
  libglib2.0-bin  # gio: the installer tests start the desktop entries they make
  pulseaudio pulseaudio-utils  # the sound tests play to a sound server of their own
  xvfb openbox libxcb1-dev  # the window tests under a window manager: an X server of their own
  bindfs fuse3  # a share that shows every file under one owner, for the saving tests (as root)
)

# make bench also counts instructions and peak memory: valgrind and GNU time.
if [ "${1:-}" = "--bench" ]; then
  packages+=(valgrind time)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
