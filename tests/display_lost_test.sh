#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# The display lost while the window first opens (the X server gone): the program ends
# like a closed window, within seconds, status 0, nothing from Xlib on standard error,
# its PNG, trace and recording whole and nothing else left. x_connection_cutter (built
# beside the program) breaks the connection at a chosen request: while SDL sets up the
# display (InternAtom), when it creates the window (CreateWindow) and when it shows the
# window and waits for the server to map it (MapWindow); and between the two connections
# the window opens, the server taking no second one.
set -u
program=$1
cutter=$(dirname "$program")/x_connection_cutter
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display
source "${BASH_SOURCE%/*}/checks.sh"
[ -x "$cutter" ] || { echo "display lost test needs $cutter"; exit 1; }

# The cutter's display: a number no X server has, held by a lock file as X servers hold
# theirs, so that none of the servers other tests start takes it meanwhile.
set -o noclobber
for _ in $(seq 100); do
  cut_display=$((500 + RANDOM % 400))
  cut_socket=/tmp/.X11-unix/X$cut_display
  cut_lock=/tmp/.X$cut_display-lock
  [ -e "$cut_socket" ] && continue
  printf '%10d\n' $$ 2>/dev/null >"$cut_lock" && break
done
set +o noclobber
trap 'kill $app $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"; rm -f "$cut_lock" "$cut_socket"' EXIT
for request in "InternAtom 16" "CreateWindow 1" "MapWindow 8" "second-connection connection:2"; do
  set -- $request
  name=$1
  "$cutter" "$cut_socket" "/tmp/.X11-unix/X${DISPLAY#:}" "$2" &
  cutter_pid=$!
  for _ in $(seq 50); do [ -S "$cut_socket" ] && break; sleep 0.1; done
  out=$(mktemp -d -p "$dir")
  DISPLAY=:$cut_display timeout 10 "$program" --png "$out/p.png" --trace "$out/t" --record "$out/r" 2>"$out/err"
  status=$?
  kill "$cutter_pid"; wait "$cutter_pid" 2>/dev/null
  rm -f "$cut_socket"
  [ "$status" -eq 0 ] || fail "$name: status $status (124: it did not end)"
  [ -s "$out/err" ] && fail "$name: standard error: $(cat "$out/err")"
  [ -s "$out/p.png" ] || fail "$name: no PNG"
  grep -q '^@0 text x=70 y=0 font=34 ' "$out/t" || fail "$name: no whole trace"
  [ "$(ls -A "$out")" = "$(printf 'err\np.png\nr\nt')" ] || fail "$name: the folder holds $(ls -A "$out" | tr '\n' ' ')"
done

finish_checks "display lost"
