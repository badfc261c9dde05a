#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys typed ahead in the real window under a virtual X display (real key events,
# xdotool, 100 to 600 ms apart): the window takes every key, and its --record replayed
# headless draws the window's picture. The final page may blink: one of a few
# screenshots over a blink cycle must equal one of the replay's pictures over a cycle.
set -u
program=$1
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display /usr/bin/import /usr/bin/compare /usr/bin/convert

# Each case: seconds between keys, then the keys as xdotool names them.
cases=(
  "0.1 f s 8 Up Right F5"
  "0.15 f s 8 Up Right F5"
  "0.25 f s 8 Up Right F5"
  "0.6 3 a F10 5 0 Return 9 0 Return"
  "0.3 6 x 2 F4 F4 Up"
  "0.45 4 x Left Left F5 Return 9 a"
)
shots=5

source "${BASH_SOURCE%/*}/checks.sh"
for case in "${cases[@]}"; do
  read -r gap keys <<<"$case"
  rm -f "$dir"/*.png "$dir/recorded.keys"
  "$program" --scale 1 --record "$dir/recorded.keys" 2>"$dir/err.txt" &
  app=$!
  wid=$(program_window)
  [ -n "$wid" ] || { fail "no window appeared: $(cat "$dir/err.txt")"; break; }
  xdotool windowfocus --sync "$wid"
  sleep 1
  for key in $keys; do
    xdotool key --window "$wid" "$key"
    sleep "$gap"
  done
  sleep 2
  for n in $(seq "$shots"); do
    /usr/bin/import -window "$wid" "$dir/window-$n.png"
    sleep 0.1
  done
  kill -TERM "$app"
  wait "$app"
  app=
  # The replay's pictures two seconds after its last key, over one blink cycle.
  replay="$(cat "$dir/recorded.keys") <wait:2>"
  for n in $(seq 4); do replay="$replay <shot:$dir/replay-$n.png> <wait:0.1>"; done
  "$program" --headless --keys "$replay" || { fail "headless replay of \"$case\""; continue; }
  matched=false
  for n in $(seq "$shots"); do
    /usr/bin/convert "$dir/window-$n.png" -crop 640x480+0+0 +repage "$dir/window-$n-page.png"
    for m in $(seq 4); do
      [ "$(/usr/bin/compare -metric AE "$dir/window-$n-page.png" "$dir/replay-$m.png" null: 2>&1)" = "0" ] && matched=true
    done
  done
  $matched || cp "$dir/window-1-page.png" /tmp/record-pace-window.png
  $matched || cp "$dir/replay-1.png" /tmp/record-pace-replay.png
  $matched || fail "\"$case\": the replay of its recording differs from the window ($(tr '\n' ' ' <"$dir/recorded.keys"))"
  taken=$(wc -l <"$dir/recorded.keys")
  [ "$taken" -ge 1 ] || fail "\"$case\": no key recorded"
done
finish_checks "record pace window"
