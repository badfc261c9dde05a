#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# A display that stops answering holds the program inside Xlib; a stop signal still
# ends the run within a second: status 0, nothing on standard error, the PNG, the trace
# and the recording whole. The X server is frozen with SIGSTOP before the program starts,
# at the menu and during the page-1 animation; a socket that accepts and never replies
# stands for a hung server.
set -u
program=$1
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display python3
source "${BASH_SOURCE%/*}/checks.sh"

png_whole() { [ "$(tail -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 49454e44ae426082 ]; }
milliseconds() { echo $(($(date +%s%N) / 1000000)); }

# The silent server's display: a number no X server has, held by a lock file as X
# servers hold theirs.
set -o noclobber
for _ in $(seq 100); do
  silent_display=$((500 + RANDOM % 400))
  silent_socket=/tmp/.X11-unix/X$silent_display
  silent_lock=/tmp/.X$silent_display-lock
  [ -e "$silent_socket" ] && continue
  printf '%10d\n' $$ 2>/dev/null >"$silent_lock" && break
done
set +o noclobber
silent=
trap 'kill $app $silent 2>/dev/null; kill -CONT $xvfb 2>/dev/null; kill $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"; rm -f "$silent_lock" "$silent_socket"' EXIT
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
time.sleep(3600)' "$silent_socket" &
silent=$!
for _ in $(seq 50); do [ -S "$silent_socket" ] && break; sleep 0.1; done

# moment: where the display stops answering; signal: the stop signal sent 0.5 s later.
for case in "before-start TERM" "menu INT" "animation HUP" "silent-server TERM"; do
  set -- $case
  moment=$1 signal=$2
  out=$(mktemp -d -p "$dir")
  display=$DISPLAY
  [ "$moment" = silent-server ] && display=:$silent_display
  [ "$moment" = before-start ] && kill -STOP "$xvfb"
  DISPLAY=$display "$program" --trace "$out/t" --png "$out/p.png" --record "$out/r" 2>"$out/err" &
  app=$!
  if [ "$moment" = menu ] || [ "$moment" = animation ]; then
    timeout 10 xdotool search --sync --onlyvisible --pid "$app" >/dev/null
    sleep 0.3
    [ "$moment" = animation ] && { xdotool key 1; sleep 0.4; }
    kill -STOP "$xvfb"
  fi
  sleep 0.5
  start=$(milliseconds)
  kill -"$signal" "$app"
  for _ in $(seq 150); do kill -0 "$app" 2>/dev/null || break; sleep 0.02; done
  took=$(($(milliseconds) - start))
  kill -CONT "$xvfb"
  what="$moment SIG$signal"
  if kill -0 "$app" 2>/dev/null; then
    fail "$what: still running 3 s after the signal"
    kill -9 "$app"
  fi
  wait "$app"; status=$?; app=
  [ "$took" -le 1000 ] || fail "$what: ended $took ms after the signal"
  [ "$status" -eq 0 ] || fail "$what: status $status"
  [ -s "$out/err" ] && fail "$what: standard error: $(cat "$out/err")"
  png_whole "$out/p.png" || fail "$what: no whole PNG"
  grep -q '^@0 text x=70 y=0 font=34 ' "$out/t" || fail "$what: no whole trace"
  [ -f "$out/r" ] && { [ ! -s "$out/r" ] || [ "$(tail -c 1 "$out/r" | od -An -tx1 | tr -d ' \n')" = 0a ]; } ||
    fail "$what: no whole recording"
  [ "$(ls -A "$out")" = "$(printf 'err\np.png\nr\nt')" ] || fail "$what: the folder holds $(ls -A "$out" | tr '\n' ' ')"
done

finish_checks "frozen display"
