#!/usr/bin/env bash
# Shared by scripts/run and scripts/test: installs the Debian packages that are missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# wx3.2-i18n: the toolkit's own texts (OK, Cancel, Yes, No) in the learner's language.
BUILD_PACKAGES=(cmake make g++ pkg-config libwxgtk3.2-dev libgtk-3-dev libglib2.0-dev zlib1g-dev libisal-dev libminizip-dev libx11-dev gettext
                wx3.2-i18n)
# The desktop's files: the screenshot portal's library, and the tools that
# check the menu entry and the software centre's metadata.
DESKTOP_BUILD_PACKAGES=(libportal-gtk3-dev desktop-file-utils appstream)
BUILD_PACKAGES+=("${DESKTOP_BUILD_PACKAGES[@]}")
# A virtual display, for windows on a machine without one.
DISPLAY_PACKAGES=(xvfb xauth)
# openbox: the window tests run once more under a window manager.
# libxtst-dev: the window tests turn the mouse wheel through XTest.
TEST_PACKAGES=(libgtest-dev "${DISPLAY_PACKAGES[@]}" stardict-czech unzip openbox libxtst-dev)
# The installed program driven by keys, the course file's type looked up as a
# desktop does, a session bus with a stand-in screenshot portal, and a
# Wayland compositor.
DESKTOP_TEST_PACKAGES=(xdotool xdg-utils shared-mime-info libfile-mimeinfo-perl dbus python3-gi weston)
TEST_PACKAGES+=("${DESKTOP_TEST_PACKAGES[@]}")
# dpkg-shlibdeps (and the file type it asks) name the package's dependencies;
# dpkg-buildflags gives the release build Debian's hardening flags.
PACKAGE_PACKAGES=(dpkg-dev file)
# The tests make a package of the test build too and check it with lintian.
TEST_PACKAGES+=("${PACKAGE_PACKAGES[@]}" lintian)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}" </dev/null; then
        $sudo apt-get update </dev/null
        $sudo apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
    fi
}

build_jobs() {
    nproc 2>/dev/null || echo 2
}
