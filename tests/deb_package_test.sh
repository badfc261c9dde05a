#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB: the package holds exactly the installed files, has the project's
# version, depends on SDL2 and libpng, is hardened as Debian's packages are, passes
# lintian without an error, a warning or a hardening tag, and installs and purges
# cleanly (into a private dpkg root). The source tree passes `reuse lint`.
set -u
program=$1
build=${program%/*}
source "${BASH_SOURCE%/*}/needs_tools.sh"
needs_tools "package test" cpack dpkg-deb dpkg-shlibdeps file lintian readelf reuse
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "${BASH_SOURCE%/*}/checks.sh"

(cd "$build" && cpack -G DEB -B "$dir/out") >"$dir/log" 2>&1 || { echo "FAIL: cpack: $(cat "$dir/log")"; exit 1; }
deb=$(ls "$dir"/out/tarnivel_*.deb)

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
expected=$(sort <<'LIST'
./usr/bin/tarnivel
./usr/libexec/tarnivel/tarnivel_window.so
./usr/share/applications/org.tarnivel.tarnivel.desktop
./usr/share/doc/tarnivel/OFL-Terminus.txt
./usr/share/doc/tarnivel/changelog.gz
./usr/share/doc/tarnivel/copyright
./usr/share/icons/hicolor/128x128/apps/org.tarnivel.tarnivel.png
./usr/share/icons/hicolor/16x16/apps/org.tarnivel.tarnivel.png
./usr/share/icons/hicolor/24x24/apps/org.tarnivel.tarnivel.png
./usr/share/icons/hicolor/256x256/apps/org.tarnivel.tarnivel.png
./usr/share/icons/hicolor/32x32/apps/org.tarnivel.tarnivel.png
./usr/share/icons/hicolor/48x48/apps/org.tarnivel.tarnivel.png
./usr/share/icons/hicolor/64x64/apps/org.tarnivel.tarnivel.png
./usr/share/lintian/overrides/tarnivel
./usr/share/man/man1/tarnivel.1.gz
./usr/share/metainfo/org.tarnivel.tarnivel.metainfo.xml
LIST
)
[ "$files" = "$expected" ] || fail "file list differs: $(diff <(echo "$expected") <(echo "$files") | grep '^[<>]')"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libpng16-16 libc6; do
  [[ ", $depends" == *", $library "* ]] || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tarnivel ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
version=$(sed -n 's/^project(tarnivel VERSION \([0-9.]*\) .*/\1/p' "${BASH_SOURCE%/*}/../CMakeLists.txt")
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), not $version"

# The copyright file in the machine-readable format: the program and the cell font.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tarnivel/copyright)
[[ "$copyright" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"* ]] ||
  fail "the copyright file is not in the machine-readable format"
for licence in GPL-3+ OFL-1.1 FSFAP; do
  grep -qx "License: $licence" <<<"$copyright" || fail "the copyright file has no licence paragraph $licence"
done
# lintian leaves a cache file in TMPDIR: it goes with the scratch folder.
lintian_report=$(TMPDIR="$dir" lintian --no-cfg --display-info --fail-on error,warning "$deb" 2>&1) || fail "lintian: $lintian_report"
# A hardening tag (an override the build had no use for, as a sanitizer build's, is no tag of it).
hardening_tags=$(grep -E '^[EWI]: tarnivel[^:]*: hardening-' <<<"$lintian_report" || true)
[ -z "$hardening_tags" ] || fail "lintian: $hardening_tags"
# Both ELF files: stack protection and relocations bound at start; the program also
# fortified calls (the window module may have none to fortify: a call is fortified only
# where the compiler knows the size of its buffer, and lintian above finds any left
# unfortified).
mkdir "$dir/unpacked" && dpkg-deb -x "$deb" "$dir/unpacked"
for elf in usr/bin/tarnivel usr/libexec/tarnivel/tarnivel_window.so; do
  dynamic=$(readelf --dynamic --dyn-syms --wide "$dir/unpacked/$elf")
  marks=(BIND_NOW __stack_chk_fail)
  [ "$elf" = usr/bin/tarnivel ] && marks+=('__[a-z]*_chk@')
  for mark in "${marks[@]}"; do
    grep -q "$mark" <<<"$dynamic" || fail "$elf is not hardened: no $mark"
  done
done

# Every file of the source names its copyright and licence (REUSE).
reuse_report=$(reuse --root "$(cd "${BASH_SOURCE%/*}/.." && pwd)" lint 2>&1) ||
  fail "reuse lint: $(grep -m 5 '^\* .*/' <<<"$reuse_report") ... $(grep '^\* Files with' <<<"$reuse_report")"

# The system's packages are not in the private root: its dependencies are forced.
root="$dir/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg=(dpkg --root="$root" --log=/dev/null --force-script-chrootless --force-not-root)
"${dpkg[@]}" --force-depends -i "$deb" >"$dir/log" 2>&1 || fail "dpkg -i: $(cat "$dir/log")"
[ -x "$root/usr/bin/tarnivel" ] || fail "dpkg -i installed no binary"
# The installed program finds its window module: with no display, the module says so.
missing=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$root/usr/bin/tarnivel" 2>&1 >/dev/null)
[[ "$missing" == *"no display"* ]] || fail "the installed program does not open its window module: $missing"
"${dpkg[@]}" --purge tarnivel >"$dir/log" 2>&1 || fail "dpkg --purge: $(cat "$dir/log")"
left=$(cd "$root" && find . -mindepth 1 -not -path './var*')
[ -z "$left" ] || fail "purging left: $left"

finish_checks "deb package"
