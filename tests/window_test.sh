#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window under a virtual X display: real key events (xdotool) open the colour
# selection, choose "s" and open the program hints; the window's screenshot must equal
# the headless picture of the same keys, but for the cell of the blinking menu prompt.
# SIGTERM (as when the session closes the window) must end the program with status 0.
set -u
program=$1
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display /usr/bin/import /usr/bin/compare /usr/bin/convert

"$program" --headless --keys "f s <F1>" --png "$dir/headless.png" || { echo "FAIL: headless run"; exit 1; }

"$program" --scale 1 --trace "$dir/trace.txt" 2>"$dir/err.txt" &
app=$!
wid=$(program_window)
[ -n "$wid" ] || { echo "FAIL: no window appeared: $(cat "$dir/err.txt")"; exit 1; }
xdotool windowfocus --sync "$wid"
sleep 1
for key in f s F1; do
  xdotool key --window "$wid" "$key"
  sleep 1.2
done
/usr/bin/import -window "$wid" "$dir/window.png"

# The prompt cell at row 10, column 72 blinks: it differs by when the keys came.
mask=(-fill black -draw "rectangle 568,144 575,159")
/usr/bin/convert "$dir/window.png" -crop 640x480+0+0 +repage "${mask[@]}" "$dir/window-masked.png"
/usr/bin/convert "$dir/headless.png" "${mask[@]}" "$dir/headless-masked.png"
differing=$(/usr/bin/compare -metric AE "$dir/window-masked.png" "$dir/headless-masked.png" "$dir/diff.png" 2>&1)
kill -TERM "$app"
wait "$app"
status=$?
app=

source "${BASH_SOURCE%/*}/checks.sh"
if [ "$differing" != "0" ]; then
  cp "$dir/window.png" /tmp/window-test-window.png; cp "$dir/headless.png" /tmp/window-test-headless.png
  cp "$dir/diff.png" /tmp/window-test-diff.png
  fail "window and headless pictures differ in $differing pixels (see /tmp/window-test-*.png)"
fi
[ "$status" -eq 0 ] || fail "SIGTERM ended the program with status $status"
grep -q ' key f$' "$dir/trace.txt" && grep -q ' key <F1>$' "$dir/trace.txt" ||
  fail "the typed keys are not in the trace"
finish_checks "window"
