# What each kind of command needs from Debian; each installs only its own.
# Sourced by ./run and the check scripts.
NATIVE_PACKAGES=(cmake ninja-build ccache g++ libgtest-dev libgmock-dev googletest libbenchmark-dev libdds-dev libpng-dev
                 libopencv-imgproc-dev libx11-dev libxtst-dev)
DISPLAY_PACKAGES=(xvfb xauth)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 imagemagick fonts-dejavu-extra
                  debian-archive-keyring)
BROWSER_PACKAGES=(chromium openbox fonts-liberation fonts-dejavu-core fonts-urw-base35)
FUZZ_PACKAGES=(clang libclang-rt-dev)
PACKAGE_PACKAGES=(zip unzip)

# ensure_packages NAME...: installs those of them that are missing.
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "run: installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}
