#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# --record in the real window under a virtual X display: menu key 1 opens the generator,
# the arrow keys change its speed while it turns (real key events, xdotool), and the
# recording replayed headless draws the window's picture, but for the blinking prompt
# cell of "nochmals n/j".
set -u
program=$1
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display /usr/bin/import /usr/bin/compare /usr/bin/convert

"$program" --scale 1 --record "$dir/recorded.keys" --trace "$dir/trace.txt" 2>"$dir/err.txt" &
app=$!
wid=$(program_window)
[ -n "$wid" ] || { echo "FAIL: no window appeared: $(cat "$dir/err.txt")"; exit 1; }
xdotool windowfocus --sync "$wid"
sleep 1
xdotool key --window "$wid" 1
sleep 1.5
for key in Right Right Left Right Right Right; do
  xdotool key --window "$wid" "$key"
  sleep 0.7
done
xdotool key --window "$wid" Right Right  # two at once
for _ in $(seq 900); do grep -q '"nochmals n/j"' "$dir/trace.txt" && break; sleep 0.1; done
sleep 0.5
/usr/bin/import -window "$wid" "$dir/window.png"
kill -TERM "$app"
wait "$app"
app=

source "${BASH_SOURCE%/*}/checks.sh"
[ "$(head -n 1 "$dir/recorded.keys")" = "1" ] || fail "the menu key is not recorded plain: $(head -n 1 "$dir/recorded.keys")"
[ "$(grep -c '^<wait:[0-9.]*> <Right>$' "$dir/recorded.keys")" -eq 7 ] || fail "the Right presses during the animation are not recorded with their waits: $(cat "$dir/recorded.keys")"
grep -q '^<wait:[0-9.]*> <Left>$' "$dir/recorded.keys" || fail "the Left press is not recorded"

"$program" --headless --keys "$(cat "$dir/recorded.keys")" --png "$dir/replay.png" || fail "headless replay"
mask=(-fill black -draw "rectangle 378,464 392,478")
/usr/bin/convert "$dir/window.png" -crop 640x480+0+0 +repage "${mask[@]}" "$dir/window-masked.png"
/usr/bin/convert "$dir/replay.png" "${mask[@]}" "$dir/replay-masked.png"
differing=$(/usr/bin/compare -metric AE "$dir/window-masked.png" "$dir/replay-masked.png" "$dir/diff.png" 2>&1)
if [ "$differing" != "0" ]; then
  cp "$dir/window.png" /tmp/record-window-test-window.png; cp "$dir/replay.png" /tmp/record-window-test-replay.png
  cp "$dir/diff.png" /tmp/record-window-test-diff.png; cp "$dir/recorded.keys" /tmp/record-window-test.keys
  fail "window and replay differ in $differing pixels (see /tmp/record-window-test-*)"
fi
finish_checks "record window"
