#!/usr/bin/env bash
# Installs the Debian packages a step needs, and only those that are missing:
#   install-deps.sh build   what building and running the program need (make run)
#   install-deps.sh test    that, plus every tool the whole suite uses (make test)
#   install-deps.sh windows what the Windows build, its installer and its tests
#                           under Wine need (make windows, make test-windows)
# Runs apt-get only when something is missing; uses sudo when not root.
set -euo pipefail

build=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    fonts-liberation
    # the beep under Wayland: the sound theme's bell through libcanberra
    libcanberra-dev sound-theme-freedesktop
)
test=(
    # the test and benchmark libraries, and the icons' renderer
    libgtest-dev libbenchmark-dev librsvg2-bin
    # the fuzzers' compiler (its runtime follows below), the format and tidy checks
    clang clang-format clang-tidy
    # the package and its checks
    dpkg-dev file desktop-file-utils appstream lintian man-db
    # the program as a keyboard and screen-reader user meets it
    xvfb xauth dbus-x11 at-spi2-core python3-pyatspi xdotool
    # the program as a blind user hears it: Orca, its speech, a window manager
    orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng openbox locales
    # the plain C++ suites cross-built for Windows and run under Wine
    g++-mingw-w64-x86-64-posix wine wine64 googletest ninja-build
)
windows=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 googletest ninja-build
    # Qt's source and its host tools (moc, rcc, uic) of the same version
    dpkg-dev qt6-base-dev-tools
    # the installer, the zip, and the program under Wine on a virtual screen
    nsis zip unzip xvfb xauth xdotool x11-apps imagemagick
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
updated=no

install_missing() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    if [ "$updated" = no ]; then
        "${sudo_cmd[@]}" apt-get update -qq
        updated=yes
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

packages=("${build[@]}")
case "${1:-build}" in
    test) packages+=("${test[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
esac
install_missing "${packages[@]}"

if [ "${1:-build}" = "test" ]; then
    # The Russian locale Orca speaks in during the screen-reader test.
    if ! locale -a 2> /dev/null | grep -qix 'ru_RU.utf8'; then
        echo "Generating the ru_RU.UTF-8 locale"
        "${sudo_cmd[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
        grep -qx 'ru_RU.UTF-8 UTF-8' /etc/locale.gen ||
            echo 'ru_RU.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen > /dev/null
        "${sudo_cmd[@]}" locale-gen
    fi
    # libFuzzer and the sanitizers' runtime of the clang that is installed.
    clang_major="$(clang -dumpversion | cut -d. -f1)"
    install_missing "libclang-rt-${clang_major}-dev"
fi
