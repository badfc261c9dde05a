#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install: with DESTDIR and with another prefix, the binary, desktop entry,
# icons, AppStream metadata and man page land where the desktop finds them, and the
# desktop entry and the metadata pass their validators.
set -u
program=$1
build=${program%/*}
source "${BASH_SOURCE%/*}/needs_tools.sh"
needs_tools "install test" desktop-file-validate appstreamcli appstream-util /usr/bin/identify
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
id=org.tarnivel.tarnivel

check_tree() {  # root of the installed prefix
  local root=$1
  "$root/bin/tarnivel" --version | grep -Eq '^tarnivel [0-9]' || fail "$root/bin/tarnivel does not run"
  for size in 16 24 32 48 64 128 256; do
    local icon="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ "$(/usr/bin/identify -format '%wx%h' "$icon" 2>&1)" = "${size}x${size}" ] || fail "no ${size}x${size} icon at $icon"
  done
  gzip -dc "$root/share/man/man1/tarnivel.1.gz" | grep -q '^\.SH EXIT STATUS' || fail "no man page in $root"
  local out
  out=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
  printf '%s\n' "$out" | grep -Eq 'error|warning' && fail "desktop-file-validate: $out"
  out=$(appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate: $out"
  grep -q 'xml:lang="de"' "$root/share/metainfo/$id.metainfo.xml" || fail "the metadata has no German text"
}

DESTDIR="$dir/stage" cmake --install "$build" --prefix /usr >"$dir/log" 2>&1 || fail "install with DESTDIR: $(cat "$dir/log")"
check_tree "$dir/stage/usr"
[ "$(ls "$dir/stage")" = "usr" ] || fail "DESTDIR install wrote outside its prefix: $(ls "$dir/stage")"

cmake --install "$build" --prefix "$dir/opt/tarnivel" >"$dir/log" 2>&1 || fail "install to a prefix: $(cat "$dir/log")"
check_tree "$dir/opt/tarnivel"

[ "$failures" -eq 0 ] && echo "install: all checks passed"
exit $((failures > 0))
