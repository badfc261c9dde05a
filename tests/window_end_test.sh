#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# The window under a virtual X display (1024 x 768): a --scale larger than the screen is
# reduced to the largest that fits, with one line saying so; a window destroyed by
# another client (the window destroyed, or the client's connection killed) ends the
# program with status 0, nothing on standard error, and its trace file written.
set -u
program=$1
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display
source "${BASH_SOURCE%/*}/checks.sh"

start() {  # name, options...
  local name=$1; shift
  "$program" "$@" --trace "$dir/$name.trace" 2>"$dir/$name.err" &
  app=$!
  wid=$(timeout 10 xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
  [ -n "$wid" ] || fail "$name: no window appeared: $(cat "$dir/$name.err")"
  sleep 0.5
}

finish() {  # name, expected standard error
  local name=$1 expected=$2 status
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && { echo "FAIL: $name: still running"; kill "$app"; }
  wait "$app"; status=$?; app=
  [ "$status" -eq 0 ] || fail "$name: status $status"
  [ "$(cat "$dir/$name.err")" = "$expected" ] ||
    fail "$name: standard error '$(cat "$dir/$name.err")', wanted '$expected'"
  grep -q '^@0 text x=70 y=0 font=34 ' "$dir/$name.trace" ||
    fail "$name: no whole trace"
}

start too-large --scale 9
size=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$size" = "640x480" ] || fail "--scale 9 gave a window of $size"
xdotool windowclose "$wid"
finish too-large "tarnivel: --scale 9 does not fit the screen; using --scale 1"

start killed --scale 1
xdotool windowkill "$wid"
finish killed ""

[ "$(ls "$dir" | grep -c partial)" -eq 0 ] || fail "partial files left: $(ls "$dir")"
finish_checks "window ends"
