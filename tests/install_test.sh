#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install: with DESTDIR and with another prefix, the binary, its window module,
# desktop entry, icons, AppStream metadata, man page, copyright file, changelog and the
# cell font's licence land where the desktop and the program find them; the desktop
# entry and the metadata pass their validators silently; every file names the version
# and date of the project (CMakeLists.txt).
set -u
program=$1
build=${program%/*}
source "${BASH_SOURCE%/*}/needs_tools.sh"
needs_tools "install test" desktop-file-validate appstreamcli appstream-util /usr/bin/identify /usr/bin/convert
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "${BASH_SOURCE%/*}/checks.sh"
id=org.tarnivel.tarnivel
source_root=${BASH_SOURCE%/*}/..
version=$(sed -n 's/^project(tarnivel VERSION \([0-9.]*\) .*/\1/p' "$source_root/CMakeLists.txt")
release_date=$(sed -n 's/^set(TARNIVEL_RELEASE_DATE \(.*\))$/\1/p' "$source_root/CMakeLists.txt")
[ -n "$version" ] && [ -n "$release_date" ] || { echo "FAIL: no version or date in CMakeLists.txt"; exit 1; }

# An icon of SIZE: drawn on a transparent tile (the corners clear, most of it covered
# but not all), in more than a few colours.
check_icon() {  # file size
  local icon=$1 size=$2
  [ "$(/usr/bin/identify -format '%wx%h %[channels]' "$icon" 2>&1)" = "${size}x${size} srgba" ] ||
    { fail "no ${size}x${size} icon with transparency at $icon"; return; }
  local corner covered colours
  corner=$(/usr/bin/convert "$icon" -format '%[fx:p{0,0}.a]' info:)
  covered=$(/usr/bin/convert "$icon" -alpha extract -format '%[fx:mean]' info:)
  colours=$(/usr/bin/convert "$icon" -alpha off -format '%k' info:)
  awk -v c="$corner" -v m="$covered" -v k="$colours" 'BEGIN { exit !(c == 0 && m > 0.5 && m < 0.85 && k >= 4) }' ||
    fail "the ${size}x${size} icon: corner alpha $corner, covered $covered, $colours colours"
}

check_tree() {  # root of the installed prefix
  local root=$1
  [ "$("$root/bin/tarnivel" --version)" = "tarnivel $version" ] || fail "$root/bin/tarnivel --version is not $version"
  # The installed program finds its window module: with no display, the module says so.
  [ -f "$root/libexec/tarnivel/tarnivel_window.so" ] || fail "no window module in $root/libexec/tarnivel"
  local missing
  missing=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$root/bin/tarnivel" 2>&1 >/dev/null)
  [[ "$missing" == *"no display"* ]] || fail "$root/bin/tarnivel does not open its window module: $missing"
  for size in 16 24 32 48 64 128 256; do
    check_icon "$root/share/icons/hicolor/${size}x${size}/apps/$id.png" "$size"
  done
  gzip -dc "$root/share/man/man1/tarnivel.1.gz" | grep -qxF ".TH TARNIVEL 1 \"$release_date\" \"tarnivel $version\" \"User Commands\"" ||
    fail "the man page in $root lacks the header of version $version of $release_date"

  local docs="$root/share/doc/tarnivel"
  cmp -s "$docs/OFL-Terminus.txt" "$source_root/platform/text/fonts/OFL-Terminus.txt" || fail "the font's licence is not in $docs"
  grep -qx 'License: OFL-1.1' "$docs/copyright" || fail "the copyright file names no OFL-1.1"
  gzip -dc "$docs/changelog.gz" | head -n 1 | grep -q "^tarnivel ($version) " || fail "the changelog does not begin with $version"

  local desktop="$root/share/applications/$id.desktop" out
  out=$(desktop-file-validate "$desktop" 2>&1)
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  grep -qx 'Categories=Education;Electronics;Physics;' "$desktop" || fail "categories: $(grep Categories "$desktop")"
  grep -q '^Comment=.*German' "$desktop" || fail "the Comment does not say the program is in German"

  local metainfo="$root/share/metainfo/$id.metainfo.xml"
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  out=$(appstream-util validate --nonet "$metainfo" 2>&1) || fail "appstream-util validate: $out"
  grep -q 'xml:lang="de"' "$metainfo" || fail "the metadata has no German text"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metadata names no licence"
  grep -q '<lang>de</lang>' "$metainfo" || fail "the metadata names no language"
  grep -q "<release version=\"$version\" date=\"$release_date\"/>" "$metainfo" ||
    fail "the metadata's release is not $version of $release_date"
}

DESTDIR="$dir/stage" cmake --install "$build" --prefix /usr >"$dir/log" 2>&1 || fail "install with DESTDIR: $(cat "$dir/log")"
check_tree "$dir/stage/usr"
[ "$(ls "$dir/stage")" = "usr" ] || fail "DESTDIR install wrote outside its prefix: $(ls "$dir/stage")"

cmake --install "$build" --prefix "$dir/opt/tarnivel" >"$dir/log" 2>&1 || fail "install to a prefix: $(cat "$dir/log")"
check_tree "$dir/opt/tarnivel"

finish_checks "install"
