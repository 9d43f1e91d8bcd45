#!/usr/bin/env bash
# Installs what is missing for `tools/setup.sh game|checks|benchmarks|tidy`. It prints to stderr only.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2 </dev/null

packages=(
    ca-certificates ccache cmake g++ mold ninja-build pkgconf
    libcli11-dev libcurl4-openssl-dev libglm-dev libkissfft-dev libpugixml-dev libspdlog-dev libsqlite3-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev nlohmann-json3-dev
)
purpose=${1:-game}
# The checks build the benchmarks too, so that no change breaks them unseen.
[[ $purpose == game ]] ||
    packages+=(clang-format libbenchmark-dev libcpp-httplib-dev libgmock-dev libgtest-dev libssl-dev)
[[ $purpose != benchmarks ]] || packages+=(time xauth xvfb)
[[ $purpose != tidy ]] || packages+=(clang-tidy)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_system_packages() {
    local installed package missing=()
    installed=$(dpkg-query --show --showformat '${Package}=${db:Status-Status} ' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        [[ " $installed" == *" $package=installed "* ]] || missing+=("$package")
    done
    # Node often comes from elsewhere, and Debian's npm would conflict with that.
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=300 install --yes --no-install-recommends "${missing[@]}"
}

install_node_packages() {
    local installed_lock=node_modules/.installed-lock.json
    cmp --silent package-lock.json "$installed_lock" && return 0
    npm ci --ignore-scripts --prefer-offline
    cp package-lock.json "$installed_lock"
}

install_system_packages
install_node_packages
