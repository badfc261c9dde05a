#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# Mouse clicks (xdotool) in the real window under a virtual X display, at scale 1, at
# scale 2 and in full screen at 1366x768: on menu lines (the main menu's, the second
# choices'), on a key of a topic page's legend and on the black bars. Each run's picture
# must equal the headless picture of the keys the clicks name, its trace must hold those
# keys and no other, and the recording the clicks made must replay to the same picture.
# A value key held repeats; a menu line held does not.
set -u
source "${BASH_SOURCE%/*}/checks.sh"
program=$1

# Window coordinates of page pixel X Y in a window of WIDTH x HEIGHT (the page as large
# as fits with its aspect, centred).
window_point() {  # x y width height
  python3 -c "
x, y, w, h = map(int, '$1 $2 $3 $4'.split())
pw = w if w * 480 <= h * 640 else h * 640 // 480
ph = w * 480 // 640 if w * 480 <= h * 640 else h
print(int((w - pw) // 2 + (x + 0.5) * pw / 640), int((h - ph) // 2 + (y + 0.5) * ph / 480))"
}

# One case: SCREEN, the program's options, then clicks as "X,Y" page pixels, "hold:X,Y"
# (pressed for 1.3 s), or "bar" (the black band left of the page), then "=" and the keys
# they press, as a pattern (extended regular expression) of the trace's keys.
pointer_case() {
  local screen=$1 options=$2; shift 2
  local clicks=() pattern=""
  while [ "$1" != "=" ]; do clicks+=("$1"); shift; done
  shift; pattern="$*"
  local what="$screen $options"
  virtual_screen=$screen
  source "${BASH_SOURCE%/*}/virtual_display.sh"
  start_virtual_display /usr/bin/import /usr/bin/compare /usr/bin/convert
  # shellcheck disable=SC2086
  "$program" $options --trace "$dir/trace.txt" --record "$dir/recorded.keys" 2>"$dir/err.txt" &
  app=$!
  local wid
  wid=$(program_window)
  [ -n "$wid" ] || { fail "$what: no window appeared: $(cat "$dir/err.txt")"; return; }
  sleep 1.5
  local geometry width height
  geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/ *Geometry: //p')
  width=${geometry%x*}; height=${geometry#*x}
  for click in "${clicks[@]}"; do
    local point held=${click#hold:}
    if [ "$click" = bar ]; then
      point="5 $((height / 2))"
    else
      point=$(window_point "${held%,*}" "${held#*,}" "$width" "$height")
    fi
    # shellcheck disable=SC2086
    if [ "$held" != "$click" ]; then
      xdotool mousemove --window "$wid" $point mousedown 1 sleep 1.3 mouseup 1
    else
      xdotool mousemove --window "$wid" $point click 1
    fi
    sleep 1.2
  done
  /usr/bin/import -window "$wid" "$dir/window.png"
  kill -TERM "$app"; wait "$app"; app=
  local keys
  keys=$(sed -n 's/^@[0-9]* key //p' "$dir/trace.txt" | tr '\n' ' ')
  [[ "$keys" =~ ^$pattern\ $ ]] || fail "$what: the clicks pressed '$keys', not '$pattern'"
  "$program" --headless --keys "$keys" --png "$dir/headless.png" || { fail "$what: headless run"; return; }
  # The page's part of the window, at the page's size.
  local crop
  crop=$(python3 -c "
w, h = $width, $height
pw = w if w * 480 <= h * 640 else h * 640 // 480
ph = w * 480 // 640 if w * 480 <= h * 640 else h
print(f'{pw}x{ph}+{(w - pw) // 2}+{(h - ph) // 2}')")
  /usr/bin/convert "$dir/window.png" -crop "$crop" +repage -filter point -resize 640x480! "$dir/page.png"
  # At whole factors the page is exactly repeated; elsewhere edges mix: compare by blocks.
  local differing
  differing=$(/usr/bin/compare -metric AE -fuzz 30% "$dir/page.png" "$dir/headless.png" null: 2>&1)
  [ "${differing%% *}" -le 40 ] 2>/dev/null || fail "$what: window and headless pictures differ in $differing pixels"
  "$program" --headless --keys "$(cat "$dir/recorded.keys")" --png "$dir/replayed.png" ||
    { fail "$what: the recording does not replay"; return; }
  [ "$(/usr/bin/compare -metric AE "$dir/replayed.png" "$dir/headless.png" null: 2>&1)" = 0 ] ||
    fail "$what: the recording replays to another picture"
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"
}

# The menu line of "6" at its text, its dots and its "= 6"; F4 in the series page's legend.
pointer_case 1024x768 "--scale 1" 100,192 = 6
pointer_case 1024x768 "--scale 1" 420,192 520,470 = "6 <Enter>"
pointer_case 1366x768 "--scale 2" 505,192 340,470 = "6 <F4>"
# Second choices of 3, a value key of its page, the bars of full screen; a value key held
# repeats (after half a second, ten a second), a menu line held does not.
pointer_case 1366x768 "--fullscreen" bar 300,100 bar 360,100 370,470 = "3 a <F6>"
pointer_case 1024x768 "--scale 1" hold:300,100 hold:360,100 hold:370,470 = "3 a (<F6> ){6,12}<F6>"
# A key of the legend on a page of each other topic, and Enter back to the menu (from 4
# by a press anywhere on the end of its page).
pointer_case 1024x768 "--scale 1" 100,140 340,470 520,470 300,300 100,160 150,172 400,470 520,470 100,207 290,470 520,470 \
  100,222 280,470 520,470 100,254 380,265 50,470 = "4 <F5> <Enter> <Space> 5 b <F7> <Enter> 7 <F3> <Enter> 8 <Left> <Enter> 9 c 1"
finish_checks "pointer in the window"
