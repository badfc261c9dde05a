#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM, SIGINT and SIGHUP end a run like a closed window, headless and in the window
# (under a virtual X display, keys pressed for real), also while a page waits for a key
# with nothing else to wake the program: status 0, the PNG of the screen at
# that moment, the trace so far and the recording written whole, nothing else left in
# the folder. A run killed outright (SIGKILL) leaves no temporary file either.
set -u
program=$1
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display
source "${BASH_SOURCE%/*}/checks.sh"

# A PNG ends with its IEND chunk; a trace and a recording end at a whole line.
png_whole() { [ "$(tail -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 49454e44ae426082 ]; }
ends_with_newline() { [ -s "$1" ] && [ "$(tail -c 1 "$1" | od -An -tx1 | tr -d ' \n')" = 0a ]; }

# The keys a mode's run is given in the window, the last of them as the recording ends with it.
window_keys() { [ "$1" = page ] && echo "3 a" || echo "f s Return"; }
last_key() { [ "$1" = page ] && echo a || echo s; }

start_run() {  # mode, folder
  local mode=$1 out=$2
  if [ "$mode" = headless ]; then
    # Keys are taken, then the menu blinks for days (a trace steps every tick).
    "$program" --headless --keys "f s <Enter> <wait:2500000> 1" \
      --trace "$out/t" --png "$out/p.png" --record "$out/r" 2>"$out/err" &
    app=$!
    sleep 0.7
  else
    "$program" --trace "$out/t" --png "$out/p.png" --record "$out/r" 2>"$out/err" &
    app=$!
    timeout 10 xdotool search --sync --onlyvisible --pid "$app" >/dev/null
    for key in $(window_keys "$mode"); do xdotool key "$key"; sleep 0.3; done
    [ "$mode" = page ] && sleep 1  # the page drawn and waiting for its next key
  fi
}

for mode in headless window page; do
  for signal in TERM INT HUP; do
    out=$(mktemp -d -p "$dir")
    start_run "$mode" "$out"
    kill -"$signal" "$app"
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && { fail "$mode $signal: still running"; kill -9 "$app"; }
    wait "$app"; status=$?; app=
    what="$mode SIG$signal"
    [ "$status" -eq 0 ] || fail "$what: status $status"
    [ -s "$out/err" ] && fail "$what: standard error: $(cat "$out/err")"
    png_whole "$out/p.png" || fail "$what: no whole PNG"
    ends_with_newline "$out/t" && grep -q '^@0 text x=70 y=0 font=34 ' "$out/t" || fail "$what: no whole trace"
    ends_with_newline "$out/r" && grep -q "$(last_key "$mode")$" "$out/r" || fail "$what: no whole recording: $(cat "$out/r")"
    [ "$(ls -A "$out")" = "$(printf 'err\np.png\nr\nt')" ] || fail "$what: the folder holds $(ls -A "$out" | tr '\n' ' ')"
  done
done

# A stop before the script is read (it comes from a FIFO no one writes yet): the
# handlers are in place from the first instruction, and the run ends at its first poll
# point as any stopped run does.
out=$(mktemp -d -p "$dir")
mkfifo "$dir/script.fifo"
"$program" --headless --keys-file "$dir/script.fifo" --trace "$out/t" --png "$out/p.png" 2>"$out/err" &
app=$!
sleep 0.3
kill -TERM "$app"
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && { fail "stop before the script: still running"; kill -9 "$app"; }
wait "$app"; status=$?; app=
[ "$status" -eq 0 ] || fail "stop before the script: status $status"
[ -s "$out/err" ] && fail "stop before the script: standard error: $(cat "$out/err")"
png_whole "$out/p.png" || fail "stop before the script: no whole PNG"
grep -q '^@0 text x=70 y=0 font=34 ' "$out/t" || fail "stop before the script: no whole trace"

out=$(mktemp -d -p "$dir")
start_run headless "$out"
kill -KILL "$app"; wait "$app" 2>/dev/null; app=
[ "$(ls -A "$out")" = "$(printf 'err\nr')" ] || fail "SIGKILL: the folder holds $(ls -A "$out" | tr '\n' ' ')"

finish_checks "stop signals"
