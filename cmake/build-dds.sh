#!/usr/bin/env bash
# The double-dummy solver for the Windows build: the upstream source Debian
# ships (the original tarball its source package names, checked against the
# package's .dsc), fetched by apt from a private state of its own so the
# system's lists stay as they are, cross-compiled single-threaded into a
# static library. Done once per build tree.
# Usage: build-dds.sh OUT CXX AR  ->  OUT/lib/libdds.a, OUT/include/dds/dll.h
set -euo pipefail
out=$1 cxx=$2 ar=$3
[ -f "$out/lib/libdds.a" ] && exit 0
apt="$out/apt" download="$out/download" work="$out/work"
rm -rf "$apt" "$download" "$work" && mkdir -p "$apt/lists/partial" "$apt/parts" "$apt/cache/archives/partial" "$download" "$work"
. /etc/os-release
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $VERSION_CODENAME main" \
    >"$apt/sources.list"
options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
         -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
apt-get "${options[@]}" update -qq
# Only the original tarball matters; the packaging part may be missing.
(cd "$download" && apt-get "${options[@]}" source --download-only dds >"$out/fetch.log" 2>&1) || true
dsc=$(ls "$download"/dds_*.dsc 2>/dev/null | head -n 1)
[ -n "$dsc" ] || { echo "build-dds: no .dsc fetched (see $out/fetch.log)" >&2; exit 1; }
read -r sum _ tarball < <(sed -n '/^Checksums-Sha256:/,/^[A-Z]/p' "$dsc" | grep '\.orig\.tar\.')
[ -f "$download/$tarball" ] || { echo "build-dds: $tarball not fetched (see $out/fetch.log)" >&2; exit 1; }
echo "$sum  $download/$tarball" | sha256sum --check --quiet ||
    { echo "build-dds: $tarball does not match its .dsc" >&2; exit 1; }
tar xf "$download/$tarball" -C "$work"
source=$(ls -d "$work"/dds-*)
mkdir -p "$work/obj"
# Through the compiler cache where there is one: the same source compiles alike in every build tree.
launcher=$(command -v ccache || true)
export cxx launcher work
ls "$source"/src/*.cpp | xargs -P 2 -I{} sh -c \
    '$launcher "$cxx" -std=c++14 -O2 -DNDEBUG -w -c "$1" -o "$work/obj/$(basename "$1" .cpp).o"' _ {}
mkdir -p "$out/lib" "$out/include/dds"
cp "$source/include/dll.h" "$out/include/dds/"
"$ar" rcs "$out/lib/libdds.a.new" "$work"/obj/*.o
mv "$out/lib/libdds.a.new" "$out/lib/libdds.a"
