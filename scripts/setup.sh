#!/usr/bin/env bash
# Installs the Debian packages the suite builds and tests with. Non-interactive and
# idempotent: when every package is already installed it returns at once.
set -euo pipefail
PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libsqlite3-dev libzip-dev libzint-dev
          unixodbc-dev odbc-postgresql postgresql libgtest-dev libgmock-dev libbenchmark-dev
          poppler-utils fonts-wine fonts-liberation2 clang libclang-rt-14-dev
          xvfb xdotool x11-utils
          qt6-translations-l10n
          locales) # locales: the comma-decimal locale of the locale-independence tests
# qt6-translations-l10n: Qt's own texts (file, print, page set-up and colour dialogs) in the
# program's language
# xvfb, xdotool, x11-utils: the virtual display of the assembled-suite tests, where the
# real executables run, and what they show on it
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
