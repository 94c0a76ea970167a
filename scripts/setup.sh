#!/usr/bin/env bash
# Installs the Debian packages Kelpo builds, runs and tests with.
# Installs only what is missing, and refreshes the package lists once, only when something is.
set -euo pipefail

packages=(
    # build and checks
    build-essential cmake pkg-config clang clang-format
    # run time
    zlib1g-dev libstb-dev libgc-dev libcurl4-openssl-dev libssl-dev libffi-dev
    libx11-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2 libasound2-dev libedit-dev
    # tests, fuzzing and benchmarks
    libgtest-dev xvfb python3 vsftpd dovecot-imapd dovecot-pop3d python3-aiosmtpd openssl lua5.4 python3-pil time
    libclang-rt-14-dev libfuzzer-14-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
