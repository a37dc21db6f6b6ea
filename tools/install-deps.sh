#!/usr/bin/env bash
# Installs what building, running and testing Scrubbix needs on Debian 12; only what is missing.
set -euo pipefail
# With no argument only what the game needs to build and run (`make run`, `make install`);
# `install-deps.sh test` adds what the tests, the benchmarks and their services need (`make test`);
# `install-deps.sh package` adds the Debian package tools; `install-deps.sh fuzz` installs what the
# fuzz build needs instead: clang and its libFuzzer.
game=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6test6 libgl-dev fonts-dejavu-core libexpat1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3
  libpulse-dev
)
case "${1:-}" in
  fuzz) packages=(clang libclang-rt-14-dev) ;;
  test)
    packages=("${game[@]}"
      googletest libgtest-dev libgmock-dev libbenchmark-dev
      pulseaudio pulseaudio-utils
      xvfb xauth xdotool xclip libxcb1-dev
      dbus at-spi2-core python3-pyatspi orca
      desktop-file-utils appstream shared-mime-info gtk-update-icon-cache) ;;
  # `make package` also needs the Debian package tools and the package checker.
  package) packages=("${game[@]}" dpkg-dev file lintian) ;;
  "") packages=("${game[@]}") ;;
  *) echo "usage: $0 [test|package|fuzz]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
