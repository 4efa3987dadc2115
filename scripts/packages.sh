# shellcheck shell=bash
# The Debian packages that the project needs, and a way to get them. Sourced by the other scripts.

GAME_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libcairo2-dev
    nlohmann-json3-dev fonts-roboto-unhinted xdg-utils)
TEST_PACKAGES=("${GAME_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xdotool
    x11-apps imagemagick jq)
LINT_PACKAGES=(clang-format clang-tidy git)

# Installs those of the named packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. You need the equivalents of: $*"
        return
    fi

    local package missing=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing missing packages${as_root:+ with sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
