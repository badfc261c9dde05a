#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen under virtual X displays of the sizes a classroom has, with and without a
# window manager: the page covers the largest 4:3 rectangle in the middle of the screen,
# and every one-pixel line of the page is equally wide wherever it lies on the screen
# (page_fill_check.py). Where a whole factor fits, the screen shows exactly the page's
# pixels repeated. Alt+Enter leaves full screen for the window and goes back. A window
# resized by the window manager shows the page as large as fits in the same way.
set -u
source "${BASH_SOURCE%/*}/checks.sh"
program=$1
here=$(dirname "$0")
keys="5 a"  # a page with a grid of one-pixel lines

# A screenshot of WINDOW (root: the screen) once it stands still: two in a row alike, so
# that a slow machine (a sanitizer build) has finished drawing and resizing.
settled_shot() {  # window, file
  local previous="$2.previous.png"
  /usr/bin/import -window "$1" "$previous"
  for _ in $(seq 40); do
    sleep 0.3
    /usr/bin/import -window "$1" "$2"
    [ "$(compare -metric AE "$2" "$previous" null: 2>&1)" = 0 ] && break
    cp "$2" "$previous"
  done
  rm -f "$previous"
}

# Shoots WINDOW into FILE until the page fills AREA of it as it should
# (page_fill_check.py), for up to 20 s, as a busy machine may take its time to redraw;
# prints the last check's report.
page_fills() {  # window, file, area, what
  local report status
  for _ in $(seq 20); do
    sleep 1
    settled_shot "$1" "$2"
    convert "$2" "${2%.png}.ppm"
    report=$(python3 "$here/page_fill_check.py" "${2%.png}.ppm" "$dir/page.ppm" "$3"); status=$?
    [ "$status" -eq 0 ] && break
  done
  printf '%s\n' "$report" | sed "s/^/$4: /"
  return "$status"
}

# Waits up to 10 s for WINDOW to have SIZE; prints the size it has.
window_size() {  # window, size
  local geometry
  for _ in $(seq 100); do
    geometry=$(xdotool getwindowgeometry "$1" | sed -n 's/ *Geometry: //p')
    [ "$geometry" = "$2" ] && break
    sleep 0.1
  done
  echo "$geometry"
}

# One case: SCREEN WM HOW AREA, where HOW is "--fullscreen" or "alt+Return" (full screen
# by the key), from a window of scale 1.
full_screen_case() {
  local screen=$1 manager=$2 how=$3 area=$4 what="$1 ${2/none/without a window manager} by $3"
  virtual_screen=$screen
  source "$here/virtual_display.sh"
  start_virtual_display /usr/bin/import /usr/bin/convert /usr/bin/compare python3 $([ "$manager" = none ] || echo "$manager xprop")
  if [ "$manager" != none ]; then
    "$manager" >"$dir/wm.log" 2>&1 &
    wm=$!
    trap 'kill $app $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
    # The window manager announces itself once it has started (slowly on a busy machine).
    local ready=
    for _ in $(seq 300); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && ready=1 && break; sleep 0.1; done
    [ -n "$ready" ] || { echo "FAIL: $what: $manager did not start: $(cat "$dir/wm.log")"; return 1; }
    sleep 0.5
  fi
  "$program" --headless --keys "$keys" --png "$dir/page.png" || { echo "FAIL: headless run"; return 1; }
  convert "$dir/page.png" "$dir/page.ppm"
  local start=(--fullscreen --scale 1)
  [ "$how" = --fullscreen ] || start=(--scale 1)
  "$program" "${start[@]}" --keys "$keys" 2>"$dir/err.txt" &
  app=$!
  local wid
  wid=$(program_window)
  [ -n "$wid" ] || { echo "FAIL: $what: no window appeared: $(cat "$dir/err.txt")"; kill -TERM "$app"; wait "$app"; app=; return 1; }
  if [ "$how" != --fullscreen ]; then
    sleep 2
    xdotool key --window "$wid" "$how"
  fi

  local failures=0
  page_fills root "$dir/screen.png" "$area" "$what" || failures=$((failures + 1))
  local w=${area%%x*} rest=${area#*x}
  if [ $((w % 640)) -eq 0 ]; then
    convert "$dir/page.png" -filter point -resize "$((w / 640 * 100))%" "$dir/page-scaled.png"
    convert "$dir/screen.png" -crop "$area" +repage "$dir/screen-page.png"
    local differing
    differing=$(compare -metric AE "$dir/screen-page.png" "$dir/page-scaled.png" null: 2>&1)
    [ "$differing" = 0 ] || fail "$what: $differing pixels differ from the page at scale $((w / 640))"
  fi
  # Alt+Enter: back to the window of the page's own size, and full screen again.
  xdotool key --window "$wid" alt+Return
  local geometry
  geometry=$(window_size "$wid" 640x480)
  [ "$geometry" = 640x480 ] || fail "$what: the window after full screen is $geometry, not 640x480"
  xdotool key --window "$wid" alt+Return
  sleep 1
  window_size "$wid" "$screen" >/dev/null
  settled_shot root "$dir/again.png"
  local again
  again=$(compare -metric AE "$dir/screen.png" "$dir/again.png" null: 2>&1)
  [ "$again" = 0 ] || fail "$what: full screen again differs in $again pixels"
  # The program ends before its display does.
  kill -TERM "$app"
  wait "$app"
  app=
  [ "$failures" -eq 0 ] || cp "$dir/screen.png" "/tmp/full-screen-test-${screen}-${manager}.png"
  return $((failures > 0))
}

# A window of scale 1 resized by the window manager to SIZE: the page fills AREA of it.
resized_window_case() {
  local screen=$1 size=$2 area=$3 what="a window resized to $2 under openbox"
  virtual_screen=$screen
  source "$here/virtual_display.sh"
  start_virtual_display /usr/bin/import /usr/bin/convert /usr/bin/compare python3 openbox xprop
  openbox >"$dir/wm.log" 2>&1 &
  wm=$!
  trap 'kill $app $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
  for _ in $(seq 300); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  "$program" --headless --keys "$keys" --png "$dir/page.png" || { echo "FAIL: headless run"; return 1; }
  convert "$dir/page.png" "$dir/page.ppm"
  "$program" --scale 1 --keys "$keys" 2>"$dir/err.txt" &
  app=$!
  local wid
  wid=$(program_window)
  [ -n "$wid" ] || { echo "FAIL: $what: no window appeared: $(cat "$dir/err.txt")"; kill -TERM "$app"; wait "$app"; app=; return 1; }
  sleep 2
  xdotool windowsize "$wid" "${size%x*}" "${size#*x}"
  local shown
  shown=$(window_size "$wid" "$size")
  [ "$shown" = "$size" ] || { echo "FAIL: $what: the window is $shown"; kill -TERM "$app"; wait "$app"; app=; return 1; }
  local status=0
  page_fills "$wid" "$dir/window.png" "$area" "$what" || status=1
  kill -TERM "$app"
  wait "$app"
  app=
  return "$status"
}

(resized_window_case 1366x768 1000x700 933x700+33+0) || failures=$((failures + 1))
cases=(
  "1366x768 none --fullscreen 1024x768+171+0"
  "1366x768 openbox --fullscreen 1024x768+171+0"
  "1366x768 none alt+Return 1024x768+171+0"
  "1920x1080 none --fullscreen 1440x1080+240+0"
  "1280x960 none --fullscreen 1280x960+0+0"
  "1280x960 openbox alt+Return 1280x960+0+0"
)
for c in "${cases[@]}"; do
  # shellcheck disable=SC2086
  (full_screen_case $c) || failures=$((failures + 1))
done
finish_checks "full screen"
